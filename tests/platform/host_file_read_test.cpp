// The one reading of a host file: a regular file within its bound is read whole; a FIFO, a
// device, a folder, a file beyond the bound or one growing past it is refused at once.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/host_file_read.h"
#include "support/temporary_folder.h"

namespace {

using platform::FileError;
using testing_support::TemporaryFolder;

TEST(HostFileRead, OnlyARegularFileWithinItsBoundIsRead) {
    TemporaryFolder folder;
    folder.put("eight", "12345678");
    folder.put("nine", "123456789");
    const std::string fifo = (folder.path() / "fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_symlink(fifo, folder.path() / "link-to-fifo");
    struct Case {
        std::string path;
        FileError error;
        std::string reason;
    };
    const auto in = [&](const char* name) { return (folder.path() / name).string(); };
    const Case cases[] = {
        {in("eight"), FileError::None, ""},
        {in("nine"), FileError::TooLarge, "larger than 8 bytes, more than it may hold"},
        {fifo, FileError::NotRegular, "a FIFO, not a regular file"},  // no writer: no wait
        {in("link-to-fifo"), FileError::NotRegular, "a FIFO, not a regular file"},
        {"/dev/zero", FileError::NotRegular, "a device, not a regular file"},
        {folder.path().string(), FileError::Unreadable, "a folder, not a regular file"},
        {in("none"), FileError::NotFound, "No such file or directory"},
        {in("eight/below"), FileError::NotFound, "Not a directory"},
        // The kernel's files say they hold nothing and then give more: it is seen growing.
        {"/proc/self/status", FileError::TooLarge, "grew past 8 bytes while being read"},
    };
    for (const Case& c : cases) {
        const platform::HostFileRead read = platform::readHostFile(c.path, 8);
        EXPECT_EQ(read.error, c.error) << c.path;
        EXPECT_EQ(read.reason, c.reason) << c.path;
        EXPECT_EQ(read.bytes, c.error == FileError::None ? "12345678" : "") << c.path;
    }
}

TEST(HostFileRead, AFileGrowingWithinTheBoundIsReadToItsEnd) {
    const platform::HostFileRead read = platform::readHostFile("/proc/self/status", 1 << 20);
    EXPECT_EQ(read.error, FileError::None) << read.reason;
    EXPECT_TRUE(read.bytes.starts_with("Name:")) << read.bytes;
}

TEST(HostFileRead, BoundsAreNamedInTheirUnit) {
    EXPECT_EQ(platform::sizeText(64 * 1024), "64 KiB");
    EXPECT_EQ(platform::sizeText(16 * 1024 * 1024), "16 MiB");
    EXPECT_EQ(platform::sizeText(1000), "1000 bytes");
}

}  // namespace

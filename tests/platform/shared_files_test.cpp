// The file service when other programs work in the same folder: changes wait for a file's
// lock and go to the file that bears the name then, a lock held too long is refused, and no
// write goes through a link, into a second name or over a write-protected file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <thread>

#include "platform/headless/screen_dump.h"
#include "platform/host_file_lock.h"
#include "platform/host_files.h"
#include "platform/text_screen.h"
#include "support/temporary_folder.h"

namespace {

using platform::FileChange;
using platform::FileError;
using platform::WhenAbsent;
using testing_support::TemporaryFolder;
using namespace std::chrono_literals;

const std::vector<std::string> NEW_LINES = {"new"};

// Every call of the service that changes an existing file, on the file C:\F.pmd.
struct Change {
    const char* what;
    std::function<FileError(platform::Files&)> call;
};
const Change CHANGES[] = {
    {"append", [](platform::Files& f) { return f.append("C:\\F.pmd", NEW_LINES); }},
    {"record", [](platform::Files& f) { return f.appendRecord("C:\\F.pmd", "{}\n"); }},
    {"replace", [](platform::Files& f) { return f.replace("C:\\F.pmd", NEW_LINES); }},
    {"remove", [](platform::Files& f) { return f.remove("C:\\F.pmd"); }},
    {"change",
     [](platform::Files& f) {
         return f.change("C:\\F.pmd", WhenAbsent::Leave, [](const auto&) {
             return FileChange{FileChange::Action::Write, NEW_LINES};
         });
     }},
};

class SharedFilesTest : public ::testing::Test {
  protected:
    TemporaryFolder folder;
    platform::HostFiles files{{{'C', folder.path().string()}}, 200ms};
    std::string full(const char* name) const { return (folder.path() / name).string(); }
};

// Another program's lock, as it holds it during its write.
class HeldLock {
  public:
    explicit HeldLock(const std::string& path) : fd_(open(path.c_str(), O_RDWR)) {
        struct flock whole {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        EXPECT_EQ(fcntl(fd_, F_OFD_SETLK, &whole), 0);
    }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    ~HeldLock() { close(fd_); }

  private:
    int fd_;
};

TEST_F(SharedFilesTest, ALockHeldTooLongIsRefusedAndTheFileStays) {
    for (const Change& c : CHANGES) {
        folder.put("F.pmd", "old\r\n");
        {
            HeldLock other(full("F.pmd"));
            EXPECT_EQ(c.call(files), FileError::Locked) << c.what;
            EXPECT_EQ(folder.bytes("F.pmd"), "old\r\n") << c.what;
        }
        EXPECT_EQ(c.call(files), FileError::None) << c.what;  // let go: it goes through
    }
}

// A file system that refuses locks (NFS mounted with nolock answers ENOLCK; here a descriptor
// that cannot take a write lock) is refused at once, without waiting for a lock to come free.
TEST_F(SharedFilesTest, ALockThatCannotBeHadAtAllIsRefusedAtOnce) {
    folder.put("F.pmd", "old\r\n");
    const int readOnly = open(full("F.pmd").c_str(), O_RDONLY);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(platform::lockWholeFile(readOnly, std::chrono::seconds(5)), FileError::Locked);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));  // not waited for
    close(readOnly);
}

TEST_F(SharedFilesTest, AChangeWaitingForTheLockGoesToTheFileThatBearsTheNameAfter) {
    struct Case {
        FileChange::Action first;
        FileError appended;
        std::string after;
    };
    const Case cases[] = {
        {FileChange::Action::Write, FileError::None, "new\r\nlate\r\n"},
        {FileChange::Action::Remove, FileError::NotFound, ""},
    };
    // A patient service, so that a loaded machine does not make the append give up waiting.
    platform::HostFiles patient{{{'C', folder.path().string()}}, 30s};
    for (const Case& c : cases) {
        folder.put("F.pmd", "old\r\n");
        std::promise<void> locked;
        std::thread first([&] {
            patient.change("C:\\F.pmd", WhenAbsent::Leave, [&](const auto&) {
                locked.set_value();
                std::this_thread::sleep_for(100ms);  // the append comes and waits meanwhile
                return FileChange{c.first, NEW_LINES};
            });
        });
        locked.get_future().wait();
        EXPECT_EQ(patient.append("C:\\F.pmd", std::vector<std::string>{"late"}), c.appended);
        first.join();
        EXPECT_EQ(folder.bytes("F.pmd"), c.after);
    }
}

TEST_F(SharedFilesTest, AChangeSeesTheFileAsItIsAndACreatedFileThatIsKeptGoesAgain) {
    std::vector<FileError> seen;
    auto keep = [&](const platform::FileResult<std::vector<std::string>>& now) {
        seen.push_back(now.error);
        return FileChange{};
    };
    EXPECT_EQ(files.change("C:\\I.csv", WhenAbsent::Create, keep), FileError::None);
    EXPECT_FALSE(folder.has("I.csv"));
    folder.put("I.csv", "row\r\n");
    EXPECT_EQ(files.change("C:\\I.csv", WhenAbsent::Create, keep), FileError::None);
    EXPECT_EQ(seen, (std::vector<FileError>{FileError::NotFound, FileError::None}));
    EXPECT_EQ(folder.bytes("I.csv"), "row\r\n");
}

TEST_F(SharedFilesTest, NoWriteGoesThroughALinkOrIntoASecondName) {
    folder.put("target", "theirs\r\n");
    for (const char* link : {"symbolic", "hard", "dangling"}) {
        std::filesystem::remove(full("F.pmd"));
        if (std::string_view(link) == "symbolic") {
            std::filesystem::create_symlink(full("target"), full("F.pmd"));
        } else if (std::string_view(link) == "hard") {
            std::filesystem::create_hard_link(full("target"), full("F.pmd"));
        } else {
            std::filesystem::create_symlink(full("nowhere"), full("F.pmd"));
        }
        for (const Change& c : CHANGES) {
            EXPECT_EQ(c.call(files), FileError::Linked) << link << " " << c.what;
        }
        EXPECT_EQ(platform::replaceHostFile(folder.path().string(), "F.pmd", "x",
                                            platform::Durability::Atomic),
                  FileError::Linked)
            << link;
        EXPECT_EQ(folder.bytes("target"), "theirs\r\n") << link;
        EXPECT_FALSE(folder.has("nowhere")) << link;
    }
    EXPECT_TRUE(std::filesystem::is_symlink(full("F.pmd")));

    platform::TextScreen screen;
    std::string error;
    std::filesystem::create_symlink(full("target"), full("001.txt"));
    platform::headless::DumpWriter dumps{folder.path()};
    EXPECT_FALSE(dumps.write(screen, error));
    EXPECT_NE(error.find("symbolic link"), std::string::npos) << error;
    EXPECT_EQ(folder.bytes("target"), "theirs\r\n");
}

// Nor removed: even by the superuser, who could.
TEST_F(SharedFilesTest, AWriteProtectedFileIsNeitherAppendedToNorReplaced) {
    for (const Change& c : CHANGES) {
        folder.put("F.pmd", "kept\r\n");
        chmod(full("F.pmd").c_str(), 0444);
        EXPECT_EQ(c.call(files), FileError::WriteFailed) << c.what;
        EXPECT_EQ(folder.bytes("F.pmd"), "kept\r\n") << c.what;
        std::filesystem::remove(full("F.pmd"));
    }
}

}  // namespace

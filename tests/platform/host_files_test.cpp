// The file service on real host folders: DOS names of any letter case, drives, "..", the
// directory search, line ends, and writes that leave the old file whole when they fail.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/cp866_literal.h"
#include "platform/host_files.h"
#include "support/temporary_folder.h"

namespace {

using platform::FileError;
using testing_support::TemporaryFolder;

// The vector is built from the iterator pair because a string_view does not turn into a
// std::string implicitly. A text given as a plain literal ends at its first NUL.
std::vector<std::string> lines(std::initializer_list<std::string_view> texts) {
    return {texts.begin(), texts.end()};
}

// The names in the folder, sorted, so that a test sees leftovers too.
std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // directory_iterator gives names in no fixed order, and the tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

// Drive C is a fresh temporary folder. The tests reach it by host names through folder and by DOS
// names through files, so what one side writes the other can check. folder must be declared first,
// since files takes its path.
class HostFilesTest : public ::testing::Test {
  protected:
    TemporaryFolder folder;
    platform::HostFiles files{{{'C', folder.path().string()}}};
};

TEST_F(HostFilesTest, FindsEveryComponentWhateverItsLetterCase) {
    folder.put("Data/Site1/12a.PMD", "found\r\n");
    // All of these name the same file. "X\.." cancels out although there is no folder X, and
    // "C:DATA" without a backslash starts at the drive's root.
    for (const char* path : {"C:\\DATA\\SITE1\\12A.pmd", "c:\\data\\site1\\12a.pmd",
                             "C:/Data/Site1/12A.PMD", "C:\\DATA\\.\\SITE1\\12A.pmd",
                             "C:\\DATA\\X\\..\\SITE1\\12A.pmd", "C:DATA\\SITE1\\12A.pmd"}) {
        auto read = files.readLines(path);
        EXPECT_EQ(read.error, FileError::None) << path;
        EXPECT_EQ(read.value, lines({"found"})) << path;
    }
    EXPECT_EQ(files.readLines("C:\\DATA\\SITE1\\12B.pmd").error, FileError::NotFound);
    EXPECT_EQ(files.readLines("C:\\NOWHERE\\12A.pmd").error, FileError::NotFound);
}

TEST_F(HostFilesTest, TheExactSpellingWinsAndNewFilesGetTheNameAsGiven) {
    folder.put("12a.pmd", "lower\r\n");
    folder.put("12A.pmd", "upper\r\n");
    EXPECT_EQ(files.readLines("C:\\12a.pmd").value, lines({"lower"}));
    EXPECT_EQ(files.readLines("C:\\12A.pmd").value, lines({"upper"}));
    // This spelling matches neither file exactly and both when case is ignored. 'A' (0x41) comes
    // before 'a' (0x61), so the choice does not depend on the order in which the host lists the
    // folder.
    EXPECT_EQ(files.readLines("C:\\12A.PMD").value, lines({"upper"}));  // first in byte order

    EXPECT_EQ(files.createNew("C:\\New.pmd", lines({"x"})), FileError::None);
    EXPECT_TRUE(folder.has("New.pmd"));
    // The DOS name arrives as CP866 bytes, and the host file gets the same letters in the encoding
    // of this source.
    EXPECT_EQ(files.createNew("C:\\Кап.pmd"_cp866, lines({"x"})), FileError::None);
    EXPECT_TRUE(folder.has("Кап.pmd"));
}

TEST(HostFiles, DotDotNeverLeadsAboveTheDrivesFolder) {
    TemporaryFolder outer;
    outer.put("secret.pmd", "outside\r\n");
    outer.put("drive/inside.pmd", "inside\r\n");
    platform::HostFiles files({{'C', (outer.path() / "drive").string()}});
    const char* const paths[] = {"C:\\..\\secret.pmd", "C:..\\secret.pmd",
                                 "C:\\A\\..\\..\\secret.pmd", "C:\\..\\..\\..\\..\\secret.pmd"};
    // The reads must come before the writes: ".." at the root stays at the root, so these paths
    // all mean drive/secret.pmd, which the loop below creates.
    for (const char* path : paths) {
        EXPECT_EQ(files.readLines(path).error, FileError::NotFound) << path;
    }
    for (const char* path : paths) {
        EXPECT_EQ(files.replace(path, lines({path})), FileError::None) << path;
        // Each write stores its own path as the text, so a write that went elsewhere would leave
        // the previous path here and be noticed.
        EXPECT_EQ(outer.bytes("drive/secret.pmd"), std::string(path) + "\r\n");
    }
    EXPECT_EQ(outer.bytes("secret.pmd"), "outside\r\n");
    EXPECT_EQ(files.readLines("C:\\..\\inside.pmd").value, lines({"inside"}));
    // Three dots are neither a step up nor a usable folder name.
    EXPECT_EQ(files.readLines("C:\\...\\inside.pmd").error, FileError::BadName);
}

TEST(HostFiles, ADriveWithoutAFolderCannotBeRead) {
    TemporaryFolder folder;
    // Three failures are kept apart: a letter that is not in this list gives NoDrive, a listed
    // drive whose host folder is missing gives Unreadable, and a missing folder on a working drive
    // gives NotFound.
    platform::HostFiles files(
        {{'C', folder.path().string()}, {'D', (folder.path() / "missing").string()}});
    EXPECT_EQ(files.folderStatus("C:\\"), FileError::None);
    EXPECT_EQ(files.folderStatus("C:\\DATA\\"), FileError::NotFound);
    for (const char* drive : {"A:", "B:", "E:", ""}) {
        std::string path = std::string(drive) + "\\12A.pmd";
        EXPECT_EQ(files.readLines(path).error, FileError::NoDrive) << drive;
        EXPECT_EQ(files.search(std::string(drive) + "\\*.pmd").error, FileError::NoDrive) << drive;
        EXPECT_EQ(files.folderStatus(std::string(drive) + "\\"), FileError::NoDrive) << drive;
        EXPECT_EQ(files.replace(path, lines({"x"})), FileError::NoDrive) << drive;
    }
    EXPECT_EQ(files.folderStatus("D:\\"), FileError::Unreadable);
    EXPECT_EQ(files.search("D:\\*.pmd").error, FileError::Unreadable);
}

TEST_F(HostFilesTest, SearchFindsNormalFilesOfThePatternInUpperCase) {
    for (const char* name : {"12a.pmd", "B.PMD", "c.Pmd", "обр.pmd", ".hidden.pmd", "x.pmdx",
                             "y.pm", "pmd", "z.kly", "sub/inner.pmd"}) {
        folder.put(name, "");
    }
    // Names alone do not decide. A folder is left out even if it fits the pattern, a link to a
    // file counts as a file, and a link to nothing does not.
    std::filesystem::create_directory(folder.path() / "folder.pmd");
    std::filesystem::create_symlink(folder.path() / "12a.pmd", folder.path() / "link.pmd");
    std::filesystem::create_symlink(folder.path() / "gone", folder.path() / "broken.pmd");

    auto found = files.search("C:\\*.pmd");
    ASSERT_EQ(found.error, FileError::None);
    std::sort(found.value.begin(), found.value.end());
    // Only the Latin letters are raised; the Cyrillic ones keep their case. The hidden file, the
    // longer and shorter extensions, the name without a dot and the file in the subfolder are left
    // out.
    EXPECT_EQ(found.value, lines({"12A.PMD", "B.PMD", "C.PMD", "LINK.PMD", "обр.PMD"_cp866}));
    EXPECT_EQ(files.search("C:\\SUB\\*.PMD").value, lines({"INNER.PMD"}));
    EXPECT_EQ(files.search("C:\\*.kly").value, lines({"Z.KLY"}));
    EXPECT_EQ(files.search("C:\\NONE\\*.pmd").error, FileError::NotFound);
}

TEST_F(HostFilesTest, ReadsLinesWithAnyLineEnd) {
    struct Case {
        std::string_view bytes;
        std::vector<std::string> expected;
    };
    // CR LF is one line end, so "a\r\n\r\n\n" has three ends and gives "a" and two empty lines.
    // The mark 0x1A is dropped as the last byte but kept as data in the middle. There b is spelt
    // \x62, because a plain b after \x1A would be read as one more hexadecimal digit. The NUL case
    // states its length, 5, since a view made from the plain literal would stop at the NUL.
    const Case cases[] = {
        {"", {}},
        {"a\r\nb\r\n", lines({"a", "b"})},
        {"a\nb\n", lines({"a", "b"})},
        {"a\rb\r", lines({"a", "b"})},
        {"a\r\nb", lines({"a", "b"})},
        {"\r\n", lines({""})},
        {"a\r\n\r\n\n", lines({"a", "", ""})},
        {"a\r\n\x1A", lines({"a"})},  // the old end-of-file mark
        {"a\x1A\x62\r\n", lines({"a\x1A\x62"})},
        {std::string_view("a\0b\r\n", 5), {std::string("a\0b", 3)}},
    };
    for (const Case& c : cases) {
        folder.put("T.PMD", c.bytes);
        auto read = files.readLines("C:\\T.PMD");
        EXPECT_EQ(read.error, FileError::None);
        EXPECT_EQ(read.value, c.expected) << testing::PrintToString(std::string(c.bytes));
    }
    std::filesystem::create_directory(folder.path() / "dir.pmd");
    // A folder under the file's name is found but cannot be read, so this is not NotFound.
    EXPECT_EQ(files.readLines("C:\\DIR.PMD").error, FileError::Unreadable);
    // Growing the file to one byte over the limit saves writing the content.
    std::filesystem::resize_file(folder.path() / "T.PMD", platform::Files::TEXT_FILE_LIMIT + 1);
    EXPECT_EQ(files.readLines("C:\\T.PMD").error, FileError::TooLarge);
}

TEST_F(HostFilesTest, WritesEachLineWithCrLfInTheBytesGiven) {
    EXPECT_EQ(files.createNew("C:\\1.pmd", lines({"Проба"_cp866, "", "x"})), FileError::None);
    // Five letters give five bytes: the CP866 text is written without conversion. The empty string
    // still gets its line end.
    EXPECT_EQ(folder.bytes("1.pmd"), "\x8F\xE0\xAE\xA1\xA0\r\n\r\nx\r\n");
    // Unlike append, replace creates a file that is missing.
    EXPECT_EQ(files.replace("C:\\2.kly", lines({"y"})), FileError::None);
    EXPECT_EQ(folder.bytes("2.kly"), "y\r\n");
}

TEST_F(HostFilesTest, CreateNewNeverTouchesAFileThatIsThere) {
    folder.put("12a.PMD", "old\r\n");
    // The existing file matches although its case differs. Otherwise a host that tells cases apart
    // would end up with two files for one DOS name.
    EXPECT_EQ(files.createNew("C:\\12A.pmd", lines({"new"})), FileError::AlreadyExists);
    EXPECT_EQ(folder.bytes("12a.PMD"), "old\r\n");
    EXPECT_EQ(namesIn(folder.path()), lines({"12a.PMD"}));
    EXPECT_EQ(files.createNew("C:\\NONE\\1.pmd", lines({"x"})), FileError::NotFound);
}

TEST_F(HostFilesTest, ReplaceSwapsTheWholeFileKeepingItsNameAndPermissions) {
    folder.put("12a.PMD", "old\r\n");
    // Unlike the usual 0644 or 0600 of a new file, so a match below means that the mode was taken
    // over from the old one.
    std::filesystem::permissions(folder.path() / "12a.PMD", std::filesystem::perms(0640));
    EXPECT_EQ(files.replace("C:\\12A.pmd", lines({"new", "lines"})), FileError::None);
    EXPECT_EQ(folder.bytes("12a.PMD"), "new\r\nlines\r\n");
    EXPECT_EQ(std::filesystem::status(folder.path() / "12a.PMD").permissions(),
              std::filesystem::perms(0640));
    EXPECT_EQ(namesIn(folder.path()), lines({"12a.PMD"}));  // no temporary file is left
}

TEST_F(HostFilesTest, AppendStartsOnALineOfItsOwnAndNeverCreates) {
    struct Case {
        std::string_view before;
        std::string_view after;
    };
    // A last line without an end is closed with CR LF first, while a bare LF is left as it is. A
    // final 0x1A is removed, so that the new line does not come after the end mark. An empty file
    // gets no blank line in front.
    const Case cases[] = {
        {"a\r\n", "a\r\nL\r\n"},     {"a", "a\r\nL\r\n"},     {"a\n", "a\nL\r\n"},
        {"a\r\n\x1A", "a\r\nL\r\n"}, {"a\x1A", "a\r\nL\r\n"}, {"", "L\r\n"},
    };
    for (const Case& c : cases) {
        folder.put("12A.PMD", c.before);
        EXPECT_EQ(files.append("C:\\12a.pmd", lines({"L"})), FileError::None);
        EXPECT_EQ(folder.bytes("12A.PMD"), c.after)
            << testing::PrintToString(std::string(c.before));
    }
    EXPECT_EQ(files.append("C:\\GONE.pmd", lines({"L"})), FileError::NotFound);
    EXPECT_FALSE(folder.has("GONE.pmd"));
}

TEST_F(HostFilesTest, RemoveDeletesTheOneFile) {
    folder.put("12a.kly", "x");
    folder.put("12b.kly", "y");
    EXPECT_EQ(files.remove("C:\\12A.KLY"), FileError::None);
    EXPECT_EQ(files.remove("C:\\12A.KLY"), FileError::NotFound);
    EXPECT_EQ(namesIn(folder.path()), lines({"12b.kly"}));
}

// Root may write into any folder: the check runs in a child that has given up root's rights.
bool refusesEveryWriteWithoutRoot(platform::HostFiles& files) {
    // The group goes first, because after setuid the process may no longer change it. If either
    // call fails the answer is false, so the test fails instead of running with root's rights.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
        return false;
    }
    return files.replace("C:\\12A.pmd", lines({"new"})) == FileError::WriteFailed &&
           files.append("C:\\12A.pmd", lines({"new"})) == FileError::WriteFailed &&
           files.createNew("C:\\12B.pmd", lines({"new"})) == FileError::WriteFailed &&
           files.remove("C:\\12A.pmd") == FileError::WriteFailed;
}

TEST_F(HostFilesTest, AWriteProtectedFolderKeepsItsFiles) {
    folder.put("12A.pmd", "old\r\n");
    // Both modes are needed: the folder's stops files from being created, renamed or deleted in
    // it, and the file's stops writing into the old file itself.
    std::filesystem::permissions(folder.path(), std::filesystem::perms(0555));
    std::filesystem::permissions(folder.path() / "12A.pmd", std::filesystem::perms(0444));
    // EXPECT_EXIT runs this in a child process, so the test itself keeps its user and rights. The
    // exit status carries the result back, and _Exit skips the exit handlers.
    EXPECT_EXIT(std::_Exit(refusesEveryWriteWithoutRoot(files) ? 0 : 1),
                ::testing::ExitedWithCode(0), "");
    // Gives the write right back, without which an ordinary user could not delete the files in the
    // folder.
    std::filesystem::permissions(folder.path(), std::filesystem::perms(0755));
    EXPECT_EQ(folder.bytes("12A.pmd"), "old\r\n");
    EXPECT_EQ(namesIn(folder.path()), lines({"12A.pmd"}));
}

// A file may not grow beyond 4096 bytes in the child: writes past that fail as on a full disk.
bool refusesWritesBeyondTheDisk(platform::HostFiles& files) {
    // By default this signal ends the process. Once it is ignored, a write past the limit returns
    // an error that the code under test can report.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    // 1000 lines of 72 bytes with CR LF make 72000 bytes, far over the limit.
    const std::vector<std::string> big(1000, std::string(70, 'n'));
    return files.replace("C:\\12A.pmd", big) == FileError::WriteFailed &&
           files.append("C:\\12A.pmd", big) == FileError::WriteFailed &&
           files.createNew("C:\\12B.pmd", big) == FileError::WriteFailed;
}

TEST_F(HostFilesTest, AFullDiskKeepsTheOldFileWhole) {
    // 4000 bytes leave 96 below the limit, so an append in place could write a little before
    // failing. Comparing the whole content finds such a remainder.
    const std::string old(4000, 'o');
    folder.put("12A.pmd", old);
    EXPECT_EXIT(std::_Exit(refusesWritesBeyondTheDisk(files) ? 0 : 1), ::testing::ExitedWithCode(0),
                "");
    EXPECT_EQ(folder.bytes("12A.pmd"), old);
    // Neither the new 12B.pmd nor a half-written temporary file may stay behind.
    EXPECT_EQ(namesIn(folder.path()), lines({"12A.pmd"}));
}

}  // namespace

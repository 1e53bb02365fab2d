// The sixel module: libchafa and its libraries come into the program only through it, and only
// the terminal front end loads it; without it the terminal says so in one line and goes on.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "command_run.h"
#include "support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

// Checks that the sixel encoder stays out of the program's own libraries, and what is said when
// its module is missing. The first test reads the library list from ldd; the second runs a copy of
// the binary and compares its whole error output, first without the module and then with a link to
// it.
TEST(SixelModule, TheProgramLinksNoLibraryOfTheSixelEncoder) {
    testing_support::TemporaryFolder folder;
    const fs::path listed = folder.path() / "ldd.txt";
    ASSERT_EQ(std::system(("ldd " + std::string(JR4LAB_BINARY) + " >" + listed.string()).c_str()),
              0);
    const std::string libraries = app_tests::fileBytes(listed);
    // An empty listing would satisfy the loop below, so a library that must be there is looked for
    // first.
    ASSERT_NE(libraries.find("libc.so"), std::string::npos) << libraries;
    for (const char* encoder : {"libchafa", "libglib", "libpcre"}) {
        EXPECT_EQ(libraries.find(encoder), std::string::npos) << encoder << " in\n" << libraries;
    }
}

TEST(SixelModule, WithoutItTheTerminalSaysSoOnceAndOnlyWhereSixelsCouldBeShown) {
    testing_support::TemporaryFolder folder;
    const fs::path binary = folder.path() / "jr4lab";
    // The copy stands alone in its folder, away from any module beside the built binary.
    fs::copy_file(JR4LAB_BINARY, binary);
    const fs::path err = folder.path() / "err";
    // Without a terminal the program ends with 2 in every run, so only the error text tells
    // whether the module was missed.
    const auto started = [&](const std::string& graphics) {
        const int status =
            std::system(("XDG_CONFIG_HOME=" + (folder.path() / "none").string() + " " +
                         binary.string() + " --frontend terminal --sound none" + graphics +
                         " </dev/null >/dev/null 2>" + err.string())
                            .c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    const std::string noTerminal =
        "jr4lab: the terminal front end needs standard input and output to be a terminal; "
        "start jr4lab in one, or choose --frontend window or --frontend headless\n";
    // With no choice of graphics sixels remain possible, so the missing module is reported there
    // too.
    for (const std::string graphics : {"", " --graphics sixel"}) {
        EXPECT_EQ(started(graphics), 2);
        EXPECT_EQ(app_tests::fileBytes(err),
                  "jr4lab: the sixel module jr4lab-sixel.so is not installed (looked in " +
                      folder.path().string() + ", " +
                      (folder.path().parent_path() / "lib/jr4lab").string() +
                      "); sixel pictures are shown as block symbols\n" + noTerminal)
            << graphics;
    }
    for (const std::string graphics : {" --graphics kitty", " --graphics symbols"}) {
        EXPECT_EQ(started(graphics), 2);
        EXPECT_EQ(app_tests::fileBytes(err), noTerminal) << graphics;
    }
    // Beside the binary it is found, and nothing is said of it.
    fs::create_symlink(fs::path(JR4LAB_BINARY).parent_path() / "jr4lab-sixel.so",
                       folder.path() / "jr4lab-sixel.so");
    EXPECT_EQ(started(" --graphics sixel"), 2);
    EXPECT_EQ(app_tests::fileBytes(err), noTerminal);
}

}  // namespace

// The desktop module: found beside the binary or in an installation's lib/jr4lab/, refused with
// one line when it is missing or no module, and the only way SDL comes into the program.
#include "platform/desktop/desktop_module_loader.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

// Runs the command through the shell and collects its standard output. The unique_ptr closes the
// pipe with pclose on return; when popen fails the pipe is null, the loop is skipped and the text
// stays empty.
std::string outputOf(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string text;
    char chunk[4096];
    while (pipe && fgets(chunk, sizeof chunk, pipe.get()) != nullptr) {
        text += chunk;
    }
    return text;
}

TEST(DesktopModule, IsLookedForBesideTheBinaryThenInTheInstalledLibraryFolder) {
    // The second place is built from the parent of the binary's folder, so /usr/bin leads to
    // /usr/lib/jr4lab.
    EXPECT_EQ(
        platform::desktop::desktopModulePlaces("/usr/bin"),
        (std::vector<fs::path>{"/usr/bin/jr4lab-desktop.so", "/usr/lib/jr4lab/jr4lab-desktop.so"}));
}

TEST(DesktopModule, LoadsTheFirstPlaceThatHoldsIt) {
    testing_support::TemporaryFolder folder;
    std::string error;
    // The temporary folder is empty, so the loader has to pass over the first place and go on to
    // the second.
    const auto* module = platform::desktop::loadDesktopModule(
        {folder.path() / "jr4lab-desktop.so", JR4LAB_DESKTOP_MODULE}, error);
    ASSERT_NE(module, nullptr) << error;
    EXPECT_NE(module->openWindow, nullptr);
    EXPECT_NE(module->openAudioDevice, nullptr);
}

TEST(DesktopModule, AMissingOrBrokenModuleIsNamedInOneLine) {
    testing_support::TemporaryFolder folder;
    // This file exists under the right name but holds plain text, which tells a module that fails
    // to load from one that is not there.
    folder.put("broken/jr4lab-desktop.so", "not a library");
    const fs::path broken = folder.path() / "broken" / "jr4lab-desktop.so";
    struct Case {
        std::vector<fs::path> places;
        std::string messageStart;
    };
    const Case cases[] = {
        {{folder.path() / "bin/jr4lab-desktop.so", folder.path() / "lib/jr4lab/jr4lab-desktop.so"},
         "the desktop module jr4lab-desktop.so is not installed (looked in " +
             (folder.path() / "bin").string() + ", " + (folder.path() / "lib/jr4lab").string() +
             ")"},
        {{broken}, "cannot load the desktop module " + broken.string() + ": "},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(platform::desktop::loadDesktopModule(c.places, error), nullptr) << c.messageStart;
        // Only the start is compared: for the broken module a reason follows the colon, and its
        // wording is left open here. It still has to fit on the same line.
        EXPECT_TRUE(error.starts_with(c.messageStart)) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST(DesktopModule, TheProgramLinksNoLibraryOfTheDesktop) {
    std::string libraries = outputOf("ldd " + std::string(JR4LAB_BINARY));
    // Finding libc first proves that ldd gave a real listing; with empty output the checks below
    // would pass without showing anything.
    ASSERT_NE(libraries.find("libc.so"), std::string::npos) << libraries;
    for (const char* desktop : {"libSDL", "libX11", "libwayland", "libpulse", "libdecor"}) {
        EXPECT_EQ(libraries.find(desktop), std::string::npos) << desktop << " in\n" << libraries;
    }
}

TEST(DesktopModule, WithoutItTheWindowIsRefusedAndEverythingElseRuns) {
    testing_support::TemporaryFolder folder;
    const fs::path binary = folder.path() / "jr4lab";
    // The copy has no module beside it, and the places named in the expected message follow from
    // the copy's own folder, not from that of JR4LAB_BINARY.
    fs::copy_file(JR4LAB_BINARY, binary);
    folder.put("keys.txt", "q");
    const std::string err = (folder.path() / "err").string();

    // Standard error goes to a file so that the message can be compared byte for byte. std::system
    // returns a wait status, from which WEXITSTATUS takes the exit code.
    int status = std::system(
        (binary.string() + " --frontend window </dev/null >/dev/null 2>" + err).c_str());
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(folder.bytes("err"),
              "jr4lab: --frontend window: the desktop module "
              "jr4lab-desktop.so is not installed (looked in " +
                  folder.path().string() + ", " +
                  (folder.path().parent_path() / "lib/jr4lab").string() + ")\n");

    // The same copy now runs headless with its keys read from a file. The redirection empties err
    // first, so the text shown on a failure belongs to this run alone.
    status = std::system((binary.string() + " --frontend headless --keys " +
                          (folder.path() / "keys.txt").string() + " >/dev/null 2>" + err)
                             .c_str());
    EXPECT_EQ(WEXITSTATUS(status), 3) << folder.bytes("err");
}

}  // namespace

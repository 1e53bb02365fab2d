// Names and paths that try to get out of the drives, typed wherever the program asks for a
// specimen number or a folder, and given at launch: nothing outside the drive folders is
// created, read, replaced or removed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "menu/main_menu.h"
#include "platform/cp866.h"
#include "reliability/fenced_drives.h"
#include "reliability/giving_up_operator.h"
#include "support/headless_session.h"
#include "support/temporary_folder.h"

namespace {

using reliability_tests::FencedDrives;
using reliability_tests::GivingUpOperator;

// Each goes out of the drive, names a device or the fence's own files, or holds what no name
// can: wildcards, separators, control characters.
const char* const ESCAPES[] = {
    "..",          "..\\..",
    "..\\..\\12A", "../../12A",
    "\\..\\..\\",  "C:\\..\\..\\",
    "..\\c",       "/",
    "/tmp",        "\\\\server\\share",
    "C:12A",       "D:..\\..\\12A",
    "CON",         "NUL",
    "LPT1",        "COM1.pmd",
    "*",           "*.*",
    "?",           "12?",
    "A\x01",       "\x1b",
    "\x7f",        "...",
    "....\\",      "12A\\..\\..",
    "\\fence",     "..\\..\\fence\\12A",
};

// Where the program takes such text: the folder of the directory dialogue, its drive, the
// number of a new specimen, and the number typed at the chooser of M and of E. The giving-up
// operator takes whatever is asked after.
std::string scriptFor(const std::string& dialogue, const std::string& text) {
    const std::string typed = text + "{Enter}";
    if (dialogue == "folder") {
        return "d{Enter}" + typed +
               "f{Enter}{Enter}X9{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"
               "{Enter}{Enter}{Enter}{Enter}n";
    }
    if (dialogue == "drive") {
        return "d" + typed + "{Enter}e{Enter}";
    }
    if (dialogue == "new specimen") {
        return "f{Enter}{Enter}{Enter}{Enter}" + typed +
               "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}n";
    }
    if (dialogue == "measurement") {
        return "{Enter}{Enter}{Enter}{Enter}" + typed;
    }
    return "e{Enter}{Enter}" + typed + "ya5{Enter}r{Enter}y";
}

bool showsOutside(const platform::TextScreen& screen) {
    for (int row = 1; row <= platform::TextScreen::ROWS; ++row) {
        std::string text;
        for (int column = 1; column <= platform::TextScreen::COLUMNS; ++column) {
            text += static_cast<char>(screen.cellAt(row, column).character);
        }
        if (text.find(FencedDrives::OUTSIDE_REMARK) != std::string::npos ||
            text.find(FencedDrives::OUTSIDE_NAME) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(PathSafety, TypedNamesAndFoldersStayInTheirDrives) {
    for (const char* dialogue : {"folder", "drive", "new specimen", "measurement", "editor"}) {
        for (const char* escape : ESCAPES) {
            testing_support::HeadlessSession session("");
            FencedDrives drives;
            testing_support::FaultyFiles files(drives.files());
            const auto outside = drives.outside();
            bool readOutside = false;
            GivingUpOperator keys(scriptFor(dialogue, escape), session.screen, files, 0,
                                  [&](const platform::TextScreen& screen) {
                                      readOutside = readOutside || showsOutside(screen);
                                  });
            platform::Platform platform{session.screen,         session.graphics,      keys,
                                        session.speaker,        session.clock,         files,
                                        session.platform.ports, session.platform.bench};
            bool quit = true;
            try {
                menu::runMainMenu(platform);
            } catch (const platform::headless::KeyScriptEnded&) {
                quit = false;
            }
            const std::string where = std::string(dialogue) + " " + escape;
            EXPECT_TRUE(quit) << where << "\n" << session.rows(1, platform::TextScreen::ROWS);
            EXPECT_FALSE(readOutside) << where;
            EXPECT_EQ(drives.outside(), outside) << where;
        }
    }
}

// The launch options name host folders and files; odd ones are refused or used as they are,
// and the program's own files still stay in the drive folders.
TEST(PathSafety, OddLaunchOptionsStayInTheirFolders) {
    FencedDrives drives;
    testing_support::TemporaryFolder scripts;
    scripts.put("keys",
                "f{Enter}{Enter}{Enter}{Enter}X9{Enter}{Enter}{Enter}{Enter}{Enter}"
                "{Enter}{Enter}{Enter}{Enter}nq{Enter}{Snap}q{Enter}");
    const std::string keys = (scripts.path() / "keys").string();
    const std::string dumps = (scripts.path() / "dumps").string();
    // Refused at launch (2), or run until the quit (0) or the end of the keys (3).
    constexpr int REFUSED = 2;
    struct Case {
        std::string options;
        bool refused;
    };
    const std::string drive = " --drive C=" + drives.drive('C').string();
    const Case cases[] = {
        {"--keys " + keys + drive + "/../c/", false},
        {"--keys " + keys + drive + "/../nowhere", true},  // no such folder, not created
        {"--keys " + keys + " --drive 'C=*' --drive D=$'\\x01'", true},
        {"--keys " + keys + " --drive 'Z=..'", true},
        {"--keys " + keys + " --drive 'C:..'", true},
        {"--keys " + keys + " --dump-dir " + dumps + "/../dumps" + drive, false},
        {"--keys " + scripts.path().string(), true},  // a folder: not a key script
        {"--keys /dev/zero", true},                   // endless: never read for ever
        {"--keys " + keys + "/../nothing", true},
    };
    for (const Case& c : cases) {
        const auto outside = drives.outside();
        const std::string command = "cd " + drives.root().string() + " && timeout 60 " +
                                    JR4LAB_BINARY + " --frontend headless " + c.options +
                                    " --clock 2026-12-22T09:30 --sound none >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status)) << c.options;
        EXPECT_EQ(WEXITSTATUS(status) == REFUSED, c.refused) << c.options;
        EXPECT_EQ(drives.outside(), outside) << c.options;
    }
    EXPECT_TRUE(std::filesystem::exists(drives.drive('C') / "X9.pmd"));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dumps) / "001.txt"));
}

}  // namespace

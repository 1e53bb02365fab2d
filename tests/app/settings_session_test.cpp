// The program started with a settings file, as a lab PC runs it every morning: the start
// values take the place of the first questions, --print-config says where each setting came
// from, and a line that cannot be used stops the start.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/temporary_folder.h"

namespace {

using testing_support::TemporaryFolder;

// Runs the built program through the shell with a settings file in a temporary folder, and judges
// it by exit status, captured output and dumped screens. A test writes its settings first and then
// calls run, which points XDG_CONFIG_HOME at the folder and overwrites out and err, so these must
// be read before the next run. For runs that play keys, headless stores the key script and
// supplies the options that name it and the dump folder. A refused start ends with 2, a
// configuration print with 0, and the scripts that get to play end with 3.
constexpr std::string_view VALID_PMD =
    "remark\r\n"
    "X         a= 10.0   b= -20.0  s= 30.0   d= 40.0   v= 8.0E-6m3  12-22-2026 09:30\r\n"
    "PAL   Xc (Am2)  Yc (Am2)  Zc (Am2)  MAG(A/m)   Dg    Ig    Ds    Is   a95 \r\n";

class SettingsSession : public ::testing::Test {
  protected:
    std::string settingsPath() const {
        return (folder.path() / "config" / "jr4lab" / "jr4lab.conf").string();
    }
    void writeSettings(const std::string& text) const {
        folder.put("config/jr4lab/jr4lab.conf", text);
    }

    // The program with the settings folder as XDG_CONFIG_HOME; its exit status.
    int run(const std::string& arguments) const {
        // The shell splits the arguments, so one string can carry several options. Standard input
        // is /dev/null, so the program can never wait for typing.
        std::string command = "XDG_CONFIG_HOME=" + (folder.path() / "config").string() + " " +
                              JR4LAB_BINARY + " " + arguments + " --clock 2026-12-22T09:30 >" +
                              (folder.path() / "out").string() + " 2>" +
                              (folder.path() / "err").string() + " </dev/null";
        int status = std::system(command.c_str());
        // std::system returns a wait status, not the exit code. A program ended by a signal gives
        // -1, which no test expects, so a crash cannot pass for a refusal.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string headless(const std::string& keys) const {
        // The script has one fixed name, so a second call replaces the first script.
        folder.put("keys", keys);
        return "--keys " + (folder.path() / "keys").string() + " --dump-dir " +
               (folder.path() / "dumps").string();
    }
    std::string text(const std::string& name) const { return folder.bytes(name); }

    TemporaryFolder folder;
};

TEST_F(SettingsSession, StartValuesSkipTheQuestionsTheyAnswer) {
    folder.put("c/SITE/1.pmd", VALID_PMD);
    // Drive C is mapped to the folder c, so C:\SITE is the folder that holds the 1.pmd written
    // above.
    writeSettings("# the lab PC\ndrive = C=" + (folder.path() / "c").string() +
                  "\nwork-dir = C:\\SITE\nspecimen-kind = cores\npositions = 6\nmusic = off\n");
    // The two {Snap} keys give the dumps 001 and 002, the first right after m, before anything is
    // answered.
    EXPECT_EQ(run(headless("m{Snap}{Enter}T100{Enter}{Snap}")), 3) << text("err");
    // No "disk not defined", no cubes or cores: the list of the folder and the chooser.
    const std::string chooser = text("dumps/001.txt");
    EXPECT_TRUE(chooser.starts_with(std::string(80, ' ') + "\n" +
                                    "                   С П И С О К    Ф А Й Л О В   (.pmd)"))
        << chooser;
    EXPECT_NE(chooser.find("\nC:\\SITE\\  1.1 "), std::string::npos) << chooser;
    // Six positions in the table.
    EXPECT_NE(text("dumps/002.txt").find("║  6: ║"), std::string::npos) << text("dumps/002.txt");
}

TEST_F(SettingsSession, PrintConfigShowsEachSettingAndWhereItCameFrom) {
    writeSettings("instrument = none\n\ndrive = C=/srv/lab\npositions = 6\n");
    // The status is 0 although both drive folders are missing: printing only reports what would
    // stop a real start.
    EXPECT_EQ(run("--print-config --seed 5 --drive A=/media/usb"), 0) << text("err");
    std::string file = settingsPath();
    EXPECT_EQ(text("out"), "# settings file: " + file +
                               "\n"
                               "drive = A=/media/usb                    # --drive\n"
                               "drive = C=/srv/lab                      # " +
                               file +
                               ":3\n"
                               "instrument = none                       # " +
                               file +
                               ":1\n"
                               "sound = auto                            # default\n"
                               "seed = 5                                # --seed\n"
                               "settle-us = 0                           # default\n"
                               "# work-dir is not set\n"
                               "# specimen-kind is not set\n"
                               "positions = 6                           # " +
                               file +
                               ":4\n"
                               "# music is not set\n"
                               "# graphics is not set\n"
                               "# journal is not set\n"
                               "# advisor is not set\n"
                               "advise-mad = 5                          # default\n"
                               "advise-dang = 10                        # default\n"
                               "advise-max-t = 680                      # default\n"
                               "advise-max-af = 200                     # default\n"
                               "advise-noise = 1e-09                    # default\n"
                               // Neither folder exists on the test machine: said, as the start
                               // would say it.
                               "# --drive A=/media/usb: no such folder; the program would not "
                               "start\n"
                               "# --drive C=/srv/lab: no such folder; the program would not "
                               "start\n");
}

TEST_F(SettingsSession, ALineThatCannotBeUsedStopsTheStart) {
    writeSettings("music = on\nsound = loud\n");
    EXPECT_EQ(run(headless("q{Enter}")), 2);
    EXPECT_EQ(text("err"),
              "jr4lab: " + settingsPath() + ":2: unknown sound 'loud' (auto, none or wav:FILE)\n");
    // No first dump means that the program stopped before it played a key.
    EXPECT_FALSE(folder.has("dumps/001.txt"));
    // A line's control characters are shown, not sent to the terminal.
    writeSettings("sound = \x1b[2J\n");
    EXPECT_EQ(run(headless("q{Enter}")), 2);
    EXPECT_EQ(text("err"), "jr4lab: " + settingsPath() +
                               ":1: unknown sound '\\x1b[2J' (auto, none or wav:FILE)\n");
}

TEST_F(SettingsSession, ADanglingLinkStopsTheStartInsteadOfTheDefaults) {
    std::filesystem::create_directories(folder.path() / "config" / "jr4lab");
    // The folder share is never made, so the link dangles. The lab's settings would be silently
    // lost if this counted as no file.
    std::filesystem::create_symlink(folder.path() / "share/jr4lab.conf", settingsPath());
    EXPECT_EQ(run(headless("q{Enter}")), 2);
    EXPECT_EQ(text("err"), "jr4lab: " + settingsPath() +
                               ": the settings file cannot be read: a symbolic link to a missing "
                               "target\n");
    EXPECT_FALSE(folder.has("dumps/001.txt"));
}

TEST_F(SettingsSession, WithoutAFileTheProgramStartsAsAlways) {
    // No settings are written here, so even the configuration folder is missing. The drive comes
    // from an option, and the first screen asks the specimen question that specimen-kind answers
    // in the first test.
    EXPECT_EQ(run(headless("m{Snap}") + " --drive C=" + folder.path().string()), 3);
    EXPECT_NE(text("dumps/001.txt").find("1 - кубики"), std::string::npos) << text("dumps/001.txt");
}

}  // namespace

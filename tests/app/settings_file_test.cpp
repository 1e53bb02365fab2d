// The settings file under the launch options: its lines, what the options override, where
// each value came from, and the lines that stop the start.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "app/launch_options.h"
#include "app/settings_file.h"
#include "app/start_state.h"
#include "support/scoped_environment.h"
#include "support/temporary_folder.h"

namespace {

using app::Launch;
using app::LaunchError;
using app::SettingsText;

// Takes the settings file from its text to the running program: lines parsed together with the
// command-line options, the resulting options turned into a start state, and the file itself
// located and read from disk. The parsing tests go through launchWith, which hands over text under
// the bare name jr4lab.conf, so no file is needed and origins and errors carry that name. Parser
// and reader answer with a variant, so a test asserts which alternative it holds before taking it
// out. The last tests build real folders, links and devices, and one runs its check in a child
// process.
std::variant<Launch, LaunchError> launchWith(std::string text,
                                             std::vector<std::string_view> args = {}) {
    return app::parseLaunch(args, SettingsText{"jr4lab.conf", std::move(text)});
}

TEST(SettingsFile, LinesGiveTheSettingsAndOptionsOverrideThem) {
    auto result = launchWith(
        "# the lab PC\n"
        "\n"
        "drive = C=/srv/lab\r\n"
        "  drive=A=/media/usb  \n"
        "instrument = ppdev:/dev/parport1\n"
        "work-dir = C:\\SITE\\1997\n"
        "specimen-kind = cores\n"
        "positions = 6\n"
        "music = off\n"
        "graphics = sixel\n"
        "seed = 7\n",
        {"--drive", "C=/tmp/c", "--seed=8"});
    // The streamed message is evaluated only when the assertion fails, which is when a LaunchError
    // is there to take; std::get would throw on a result that holds a Launch.
    ASSERT_TRUE(std::holds_alternative<Launch>(result)) << std::get<LaunchError>(result).message;
    const Launch& launch = std::get<Launch>(result);
    app::LaunchOptions expected;
    // Drives are overridden letter by letter: the option replaces /srv/lab for C, while A keeps
    // its value from the file.
    expected.drives = {{'A', "/media/usb"}, {'C', "/tmp/c"}};
    expected.instrument = "ppdev:/dev/parport1";
    expected.workDir = "C:\\SITE\\1997";
    expected.specimenKind = "cores";
    expected.positions = 6;
    expected.music = "off";
    expected.graphics = "sixel";
    expected.seed = 8;
    EXPECT_EQ(launch.options, expected);
    EXPECT_EQ(launch.origins, (app::SettingOrigins{{"drive A", "jr4lab.conf:4"},
                                                   {"drive C", "--drive"},
                                                   {"instrument", "jr4lab.conf:5"},
                                                   {"work-dir", "jr4lab.conf:6"},
                                                   {"specimen-kind", "jr4lab.conf:7"},
                                                   {"positions", "jr4lab.conf:8"},
                                                   {"music", "jr4lab.conf:9"},
                                                   {"graphics", "jr4lab.conf:10"},
                                                   {"seed", "--seed"}}));
}

TEST(SettingsFile, ALineThatCannotBeUsedIsNamedWithItsNumber) {
    struct Case {
        const char* line;
        const char* reason;
    };
    // For a bad value such as positions = 5 the reason names the option, --positions, even though
    // the value came from the file; the prefix with file and line is what leads the user to the
    // right place.
    const Case cases[] = {
        {"colour = 14", "unknown setting 'colour'"},
        {"keys = k.txt", "unknown setting 'keys'"},  // an option of one run only
        {"frontend = window", "unknown setting 'frontend'"},
        {"music", "a setting is a line KEY = VALUE, not 'music'"},
        {"music =", "the setting 'music' needs a value"},
        {"music = loud", "unknown music 'loud' (on or off)"},
        {"positions = 5", "--positions wants 4 or 6, not '5'"},
        {"specimen-kind = spheres", "unknown specimen kind 'spheres' (cubes or cores)"},
        {"graphics = ascii", "unknown graphics 'ascii' (kitty, sixel or symbols)"},
        {"work-dir = \\SITE",
         "--work-dir wants a drive A to E and a path, such as C:\\SITE\\1997, "
         "not '\\SITE'"},
        {"work-dir = F:\\SITE",
         "--work-dir wants a drive A to E and a path, such as "
         "C:\\SITE\\1997, not 'F:\\SITE'"},
        {"seed = -1", "--seed wants an unsigned whole number, not '-1'"},
    };
    for (const Case& c : cases) {
        auto result = launchWith(std::string("# first\nmusic = on\n") + c.line + "\n");
        ASSERT_TRUE(std::holds_alternative<LaunchError>(result)) << c.line;
        EXPECT_EQ(std::get<LaunchError>(result).message,
                  std::string("jr4lab: jr4lab.conf:3: ") + c.reason);
    }
}

// An editor's byte-order mark before the first line is no part of its key.
TEST(SettingsFile, AByteOrderMarkIsSkipped) {
    auto result = launchWith("\xEF\xBB\xBFmusic = off\n");
    ASSERT_TRUE(std::holds_alternative<Launch>(result)) << std::get<LaunchError>(result).message;
    EXPECT_EQ(std::get<Launch>(result).options.music, "off");
    // The literal is split because a hex escape takes in every hex digit after it: joined to
    // colour, \xBF would swallow the c. The m of music above is no hex digit, so that literal can
    // stay whole.
    result = launchWith(
        "\xEF\xBB\xBF"
        "colour = 14\n");
    ASSERT_TRUE(std::holds_alternative<LaunchError>(result));
    EXPECT_EQ(std::get<LaunchError>(result).message,
              "jr4lab: jr4lab.conf:1: unknown setting 'colour'");
}

TEST(SettingsFile, StartValuesBecomeTheProgramStateAtStart) {
    app::LaunchOptions options;
    // Untouched options leave markers for what has not been answered: an empty drive, volume 0,
    // and music at -1, which differs from the 0 that off gives below.
    shell::ProgramState state = app::startStateFor(options);
    EXPECT_EQ(state.workDrive, "");
    EXPECT_EQ(state.standardVolume, 0);
    EXPECT_EQ(state.positionCount, 4);
    EXPECT_EQ(state.musicOn, -1);
    EXPECT_TRUE(state.keepJournal);
    EXPECT_EQ(state.instrumentKind, "sim");

    options.instrument = "ppdev:/dev/parport1";
    options.journal = "off";
    // The folder is given in lower case and without a backslash after the colon; the state must
    // hold the drive as C: and the path with a backslash at both ends.
    options.workDir = "c:site\\1997";
    options.specimenKind = "cores";
    options.positions = 6;
    options.music = "off";
    state = app::startStateFor(options);
    EXPECT_EQ(state.workDrive, "C:");
    EXPECT_EQ(state.workPath, "\\site\\1997\\");
    EXPECT_FLOAT_EQ(state.standardVolume, 11.2e-6f);
    EXPECT_EQ(state.positionCount, 6);
    EXPECT_EQ(state.musicOn, 0);
    EXPECT_FALSE(state.keepJournal);
    // The kind is only the part before the colon; the device path is not in it.
    EXPECT_EQ(state.instrumentKind, "ppdev");
}

TEST(SettingsFile, TheAdvisorsKeysWithinTheirBoundsAndBeyond) {
    // The values sit on the edges of their ranges: 90 and 0 degrees, 999 and 1 for the two maxima.
    // The option then replaces the 90 by 2.5, and the noise shows that an exponent is read.
    auto result = launchWith(
        "advisor = off\n"
        "advise-mad = 90\n"
        "advise-dang = 0\n"
        "advise-max-t = 999\n"
        "advise-max-af = 1\n"
        "advise-noise = 1E-10\n",
        {"--advise-mad=2.5"});
    ASSERT_TRUE(std::holds_alternative<Launch>(result)) << std::get<LaunchError>(result).message;
    const app::LaunchOptions& options = std::get<Launch>(result).options;
    EXPECT_EQ(options.advisor, "off");
    EXPECT_EQ(options.advice, (analysis::AdvisorSettings{2.5, 0, 999, 1, 1e-10}));
    const shell::ProgramState state = app::startStateFor(options);
    EXPECT_FALSE(state.adviseSteps);
    EXPECT_EQ(state.advice, options.advice);

    struct Case {
        const char* line;
        const char* reason;
    };
    // Most cases lie just past a bound, such as 90.01 or 1000. 650.5 is inside the range but not
    // whole, and nan compares false with both bounds, so a test for too small or too large alone
    // would let it through.
    const Case cases[] = {
        {"advisor = yes", "unknown advisor 'yes' (on or off)"},
        {"advise-mad = 90.01", "--advise-mad wants degrees from 0 to 90, not '90.01'"},
        {"advise-mad = five", "--advise-mad wants degrees from 0 to 90, not 'five'"},
        {"advise-dang = -0.1", "--advise-dang wants degrees from 0 to 90, not '-0.1'"},
        {"advise-max-t = 1000",
         "--advise-max-t wants a whole number of degrees Celsius from 1 to 999, not '1000'"},
        {"advise-max-t = 650.5",
         "--advise-max-t wants a whole number of degrees Celsius from 1 to 999, not '650.5'"},
        {"advise-max-af = 0",
         "--advise-max-af wants a whole number of millitesla from 1 to 999, not '0'"},
        {"advise-noise = 2", "--advise-noise wants A m2 from 0 to 1, not '2'"},
        {"advise-noise = nan", "--advise-noise wants A m2 from 0 to 1, not 'nan'"},
    };
    for (const Case& c : cases) {
        auto refused = launchWith(std::string("music = on\n") + c.line + "\n");
        ASSERT_TRUE(std::holds_alternative<LaunchError>(refused)) << c.line;
        EXPECT_EQ(std::get<LaunchError>(refused).message,
                  std::string("jr4lab: jr4lab.conf:2: ") + c.reason);
    }
}

TEST(SettingsFile, TheAdvisorIsOnAtLaunchAndOffInAFreshState) {
    // The advisor is switched on by startStateFor, not by the default of the ProgramState member,
    // so changing that default would alter tests that build their own state.
    EXPECT_TRUE(app::startStateFor(app::LaunchOptions{}).adviseSteps);
    EXPECT_EQ(app::startStateFor(app::LaunchOptions{}).advice, analysis::AdvisorSettings{});
    // The tests that build a state of their own see every screen as it always was.
    EXPECT_FALSE(shell::ProgramState{}.adviseSteps);
}

TEST(SettingsFile, ItsPlaceFollowsTheConfigurationFolder) {
    {
        // The inner block ends this override before the same variable is overridden again below.
        testing_support::ScopedEnvironment xdg("XDG_CONFIG_HOME", "/etc/lab");
        EXPECT_EQ(app::settingsFilePath(), "/etc/lab/jr4lab/jr4lab.conf");
    }
    testing_support::ScopedEnvironment xdg("XDG_CONFIG_HOME", std::nullopt);
    // HOME is fixed as well, because the fallback path is built from it and would otherwise depend
    // on the account that runs the test.
    testing_support::ScopedEnvironment home("HOME", "/home/lab");
    EXPECT_EQ(app::settingsFilePath(), "/home/lab/.config/jr4lab/jr4lab.conf");
}

// Only a file that is truly not there means the defaults; whatever else stands in its place
// stops the start with the file and the reason.
TEST(SettingsFile, OnlyAMissingFileMeansTheDefaults) {
    namespace fs = std::filesystem;
    testing_support::TemporaryFolder folder;
    const fs::path root = folder.path();
    fs::create_directories(root / "empty/jr4lab");
    fs::create_directories(root / "dangling");
    // Here the settings folder itself is the broken link, while two lines below it is the file.
    // Nothing creates gone, so both targets stay missing, and the two cases expect different
    // reasons.
    fs::create_symlink(root / "gone", root / "dangling/jr4lab");
    fs::create_directories(root / "link/jr4lab");
    fs::create_symlink(root / "gone", root / "link/jr4lab/jr4lab.conf");
    fs::create_directories(root / "fifo/jr4lab");
    // A plain blocking open of a FIFO waits for a writer, and none ever comes here, so reading it
    // like a file would hang the test.
    ASSERT_EQ(mkfifo((root / "fifo/jr4lab/jr4lab.conf").c_str(), 0600), 0);
    fs::create_directories(root / "device/jr4lab");
    // Reading /dev/zero never reaches an end, so the refusal has to come from the type of the
    // target, not from its content.
    fs::create_symlink("/dev/zero", root / "device/jr4lab/jr4lab.conf");
    // One byte over the limit: 65537 bytes. It is a single comment line, so its size is the only
    // reason to refuse it.
    folder.put("large/jr4lab/jr4lab.conf", std::string(64 * 1024 + 1, '#'));
    folder.put("file/jr4lab", "not a folder");
    struct Case {
        const char* config;
        std::string reason;  // empty: no file, the defaults
    };
    const Case cases[] = {
        {"empty", ""},
        {"absent", ""},
        {"absent/below", ""},
        {"link", "a symbolic link to a missing target"},
        {"dangling",
         (root / "dangling/jr4lab").string() + " is a symbolic link to a missing target"},
        {"fifo", "a FIFO, not a regular file"},
        {"device", "a device, not a regular file"},
        {"large", "larger than 64 KiB, more than it may hold"},
        {"file",
         "its folder " + (root / "file/jr4lab").string() + " cannot be listed: Not a directory"},
    };
    for (const Case& c : cases) {
        const std::string path = (root / c.config / "jr4lab/jr4lab.conf").string();
        // Three outcomes are possible: text, an empty optional for no file, and an error. The
        // empty optional must not stand for a failure, or a broken setup would start with the
        // defaults unnoticed.
        const auto read = app::readSettingsFile(path);
        if (c.reason.empty()) {
            ASSERT_TRUE(std::holds_alternative<std::optional<SettingsText>>(read)) << c.config;
            EXPECT_FALSE(std::get<std::optional<SettingsText>>(read)) << c.config;
        } else {
            ASSERT_TRUE(std::holds_alternative<LaunchError>(read)) << c.config;
            EXPECT_EQ(std::get<LaunchError>(read).message,
                      "jr4lab: " + path + ": the settings file cannot be read: " + c.reason);
        }
    }
}

// Root may list any folder: the check runs in a child that has given up root's rights.
std::string unlistableFolderSays(const std::string& path) {
    // The group goes first, since after setuid the process no longer has the right to change it.
    // If either call fails, the returned text cannot equal the expected message and the child
    // reports failure.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
        return "still root";
    }
    const auto read = app::readSettingsFile(path);
    return std::holds_alternative<LaunchError>(read) ? std::get<LaunchError>(read).message : "";
}

TEST(SettingsFile, AFolderThatCannotBeListedStopsTheStart) {
    testing_support::TemporaryFolder folder;
    const std::filesystem::path config = folder.path() / "jr4lab";
    std::filesystem::create_directories(config);
    // Anyone may pass through both folders, and nobody but root may list the settings folder.
    std::filesystem::permissions(folder.path(), std::filesystem::perms(0755));
    // Mode 0311 gives search permission without read permission, to the owner too, so the check
    // also holds when the tests do not run as root. The file is never created: its absence cannot
    // be confirmed without the listing, so the defaults may not be assumed.
    std::filesystem::permissions(config, std::filesystem::perms(0311));
    const std::string path = (config / "jr4lab.conf").string();
    // EXPECT_EXIT runs the statement in a child, so the rights given up there are not lost to the
    // later tests. The comparison comes back as the exit code, 0 for equal; the empty pattern
    // accepts whatever the child prints.
    EXPECT_EXIT(
        std::_Exit(unlistableFolderSays(path) ==
                           "jr4lab: " + path + ": the settings file cannot be read: its " +
                               "folder " + config.string() + " cannot be listed: Permission denied"
                       ? 0
                       : 1),
        ::testing::ExitedWithCode(0), "");
}

}  // namespace

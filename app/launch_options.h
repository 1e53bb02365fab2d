// The launch options: which front end, drives, instrument, sound, key script, dumps, clock and
// seed the platform under the program is built from, and the start values of the program.
// The settings file may give them too (app/settings.h); parsing them touches nothing.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "analysis/step_advisor.h"
#include "platform/clock.h"

namespace app {

enum class Frontend { Terminal, Window, Headless };

struct LaunchOptions {
    // Not given: the caller chooses. --keys or --dump-dir alone choose the headless one.
    std::optional<Frontend> frontend;
    // Upper-case drive letter, A to E, to its host folder. A drive not given here stays
    // without a folder, except C:, which the caller gives the folder it was started in.
    std::map<char, std::string> drives;
    // "sim", "none", "ppdev", "ppdev:DEVICE" or "replay:FILE", as given.
    std::string instrument = "sim";
    // "auto", "none" or "wav:FILE", as given.
    std::string sound = "auto";
    std::optional<std::string> keysFile;  // "-" is standard input
    std::optional<std::string> dumpDir;
    std::optional<platform::DateTime> clock;
    std::uint64_t seed = 0;
    // ppdev: the wait between an address written and the status read, for a read-out whose
    // multiplexer needs longer than the port's own access time.
    int settleMicroseconds = 0;
    // Start values of the program state; not given, the program starts as it always did.
    std::optional<std::string> workDir;       // a DOS folder with its drive, "C:\SITE\1997"
    std::optional<std::string> specimenKind;  // "cubes" or "cores"
    std::optional<int> positions;             // 4 or 6
    std::optional<std::string> music;         // "on" or "off"
    // How the terminal shows the plots: "kitty", "sixel" or "symbols"; not given, as the
    // terminal answers when asked.
    std::optional<std::string> graphics;
    // "on" (the default) or "off": the journal of readings beside the specimen files.
    std::optional<std::string> journal;
    // "on" (the default) or "off": the step advisor's row on the result screen and its step
    // as the default of the next one; and the thresholds of its rules.
    std::optional<std::string> advisor;
    analysis::AdvisorSettings advice;
    bool printConfig = false;
    bool help = false;
    bool version = false;
    friend bool operator==(const LaunchOptions&, const LaunchOptions&) = default;
};

// One line for the operator, such as "jr4lab: unknown option '--foo'; try --help".
struct LaunchError {
    std::string message;
};

using LaunchResult = std::variant<LaunchOptions, LaunchError>;

// Where each value in effect came from ("--seed", "/home/lab/.config/jr4lab/jr4lab.conf:3"),
// by the name of its origin (app/settings.h); a setting that is not here has its default.
using SettingOrigins = std::map<std::string, std::string>;

struct Launch {
    LaunchOptions options;
    SettingOrigins origins;
};

// The settings file's lines as read, under the name its lines are reported by.
struct SettingsText {
    std::string path;
    std::string text;
};

// The arguments after the program's name. Each option takes its value as "--opt VALUE" or
// "--opt=VALUE"; an option given twice keeps its last value, and --drive its last folder for
// each letter. With --help or --version, only the form of the options is checked.
LaunchResult parseLaunchOptions(std::span<const std::string_view> args);
// The arguments as main receives them, the program's name first.
LaunchResult parseLaunchOptions(int argc, const char* const* argv);
// The settings file's lines first, when there is one, then the arguments over them: an option
// given replaces the file's value (for --drive, that of its letter). A line that cannot be
// used is reported with the file and the line number.
std::variant<Launch, LaunchError> parseLaunch(std::span<const std::string_view> args,
                                              const std::optional<SettingsText>& file);

// The text of --help: the synopsis and one line per option.
std::string usageText();

}  // namespace app

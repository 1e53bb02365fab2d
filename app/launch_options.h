// The launch options: which front end, drives, instrument, sound, key script, dumps, clock and
// seed the platform under the program is built from. Parsing them touches nothing.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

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
    bool help = false;
    bool version = false;
    friend bool operator==(const LaunchOptions&, const LaunchOptions&) = default;
};

// One line for the operator, such as "jr4lab: unknown option '--foo'; try --help".
struct LaunchError {
    std::string message;
};

using LaunchResult = std::variant<LaunchOptions, LaunchError>;

// The arguments after the program's name. Each option takes its value as "--opt VALUE" or
// "--opt=VALUE"; an option given twice keeps its last value, and --drive its last folder for
// each letter. With --help or --version, only the form of the options is checked.
LaunchResult parseLaunchOptions(std::span<const std::string_view> args);
// The arguments as main receives them, the program's name first.
LaunchResult parseLaunchOptions(int argc, const char* const* argv);

// The text of --help: the synopsis and one line per option.
std::string usageText();

}  // namespace app

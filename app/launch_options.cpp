#include "app/launch_options.h"

#include <array>
#include <limits>
#include <optional>
#include <vector>

namespace app {
namespace {

// The DOS clock holds the years 1980 to 2099; the program never saw another.
constexpr int FIRST_YEAR = 1980;
constexpr int LAST_YEAR = 2099;

struct OptionSpec {
    std::string_view name;
    bool takesValue;
};

constexpr std::array<OptionSpec, 10> OPTIONS = {{
    {"--frontend", true},
    {"--drive", true},
    {"--instrument", true},
    {"--sound", true},
    {"--keys", true},
    {"--dump-dir", true},
    {"--clock", true},
    {"--seed", true},
    {"--help", false},
    {"--version", false},
}};

LaunchError failure(std::string_view message) {
    return {"jr4lab: " + std::string(message) + "; try --help"};
}

std::string quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The part after "PREFIX:", when the value has that prefix and something after it.
std::optional<std::string_view> afterPrefix(std::string_view value, std::string_view prefix) {
    if (value.size() > prefix.size() && value.starts_with(prefix)) {
        return value.substr(prefix.size());
    }
    return std::nullopt;
}

std::optional<Frontend> frontendNamed(std::string_view name) {
    if (name == "terminal") {
        return Frontend::Terminal;
    }
    if (name == "window") {
        return Frontend::Window;
    }
    if (name == "headless") {
        return Frontend::Headless;
    }
    return std::nullopt;
}

bool validInstrument(std::string_view value) {
    return value == "sim" || value == "none" || value == "ppdev" || afterPrefix(value, "ppdev:") ||
           afterPrefix(value, "replay:");
}

bool validSound(std::string_view value) {
    return value == "auto" || value == "none" || afterPrefix(value, "wav:");
}

int daysInMonth(int year, int month) {
    constexpr std::array<int, 12> DAYS = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : DAYS[static_cast<std::size_t>(month - 1)];
}

// YYYY-MM-DDTHH:MM, every digit in its place.
std::optional<platform::DateTime> readClock(std::string_view text) {
    constexpr std::string_view PATTERN = "dddd-dd-ddTdd:dd";
    if (text.size() != PATTERN.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < PATTERN.size(); ++i) {
        if (PATTERN[i] == 'd' ? !isDigit(text[i]) : text[i] != PATTERN[i]) {
            return std::nullopt;
        }
    }
    auto field = [text](std::size_t start, std::size_t width) {
        int value = 0;
        for (char c : text.substr(start, width)) {
            value = value * 10 + (c - '0');
        }
        return value;
    };
    platform::DateTime moment{field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2)};
    if (moment.year < FIRST_YEAR || moment.year > LAST_YEAR || moment.month < 1 ||
        moment.month > 12 || moment.day < 1 ||
        moment.day > daysInMonth(moment.year, moment.month) || moment.hour > 23 ||
        moment.minute > 59) {
        return std::nullopt;
    }
    return moment;
}

std::optional<std::uint64_t> readSeed(std::string_view text) {
    std::uint64_t seed = 0;
    for (char c : text) {
        if (!isDigit(c)) {
            return std::nullopt;
        }
        auto digit = static_cast<std::uint64_t>(c - '0');
        if (seed > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) {
            return std::nullopt;
        }
        seed = seed * 10 + digit;
    }
    return seed;
}

// Stores the value of one option, or says what is wrong with it.
std::optional<LaunchError> apply(std::string_view name, std::string_view value,
                                 LaunchOptions& options) {
    if (name == "--frontend") {
        options.frontend = frontendNamed(value);
        if (!options.frontend) {
            return failure("unknown front end " + quoted(value) +
                           " (terminal, window or headless)");
        }
    } else if (name == "--drive") {
        char letter = value.empty() ? '\0' : value[0];
        if (letter >= 'a' && letter <= 'z') {
            letter = static_cast<char>(letter - 'a' + 'A');
        }
        if (value.size() < 3 || letter < 'A' || letter > 'E' || value[1] != '=') {
            return failure("--drive wants L=DIR with a drive letter A to E, not " + quoted(value));
        }
        options.drives[letter] = std::string(value.substr(2));
    } else if (name == "--instrument") {
        if (!validInstrument(value)) {
            return failure("unknown instrument " + quoted(value) +
                           " (sim, none, ppdev, ppdev:DEVICE or replay:FILE)");
        }
        options.instrument = std::string(value);
    } else if (name == "--sound") {
        if (!validSound(value)) {
            return failure("unknown sound " + quoted(value) + " (auto, none or wav:FILE)");
        }
        options.sound = std::string(value);
    } else if (name == "--keys") {
        options.keysFile = std::string(value);
    } else if (name == "--dump-dir") {
        options.dumpDir = std::string(value);
    } else if (name == "--clock") {
        options.clock = readClock(value);
        if (!options.clock) {
            return failure("--clock wants a date from " + std::to_string(FIRST_YEAR) + " to " +
                           std::to_string(LAST_YEAR) + " and a time as YYYY-MM-DDTHH:MM, not " +
                           quoted(value));
        }
    } else if (name == "--seed") {
        std::optional<std::uint64_t> seed = readSeed(value);
        if (!seed) {
            return failure("--seed wants an unsigned whole number, not " + quoted(value));
        }
        options.seed = *seed;
    }
    return std::nullopt;
}

// The options that only make sense together, once all are read.
std::optional<LaunchError> checkCombination(LaunchOptions& options) {
    if (!options.frontend && (options.keysFile || options.dumpDir)) {
        options.frontend = Frontend::Headless;
    }
    if (options.frontend != Frontend::Headless) {
        if (options.keysFile) {
            return failure("--keys needs the headless front end");
        }
        if (options.dumpDir) {
            return failure("--dump-dir needs the headless front end");
        }
    } else if (!options.keysFile) {
        return failure("the headless front end needs --keys");
    }
    return std::nullopt;
}

}  // namespace

LaunchResult parseLaunchOptions(std::span<const std::string_view> args) {
    LaunchOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (!arg.starts_with("-")) {
            return failure("unexpected argument " + quoted(arg));
        }
        std::size_t equals = arg.find('=');
        std::string_view name = arg.substr(0, equals);
        const OptionSpec* spec = nullptr;
        for (const OptionSpec& option : OPTIONS) {
            if (option.name == name) {
                spec = &option;
            }
        }
        if (spec == nullptr) {
            return failure("unknown option " + quoted(name));
        }
        if (!spec->takesValue) {
            if (equals != std::string_view::npos) {
                return failure("option " + quoted(name) + " takes no value");
            }
            if (name == "--help") {
                options.help = true;
            } else {
                options.version = true;
            }
            continue;
        }
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        }
        if (value.empty()) {
            return failure("option " + quoted(name) + " needs a value");
        }
        if (auto error = apply(name, value, options)) {
            return *error;
        }
    }
    if (!options.help && !options.version) {
        if (auto error = checkCombination(options)) {
            return *error;
        }
    }
    return options;
}

LaunchResult parseLaunchOptions(int argc, const char* const* argv) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    return parseLaunchOptions(args);
}

std::string usageText() {
    return "usage: jr4lab [--frontend terminal|window|headless] [--drive L=DIR]...\n"
           "              [--instrument KIND] [--sound auto|none|wav:FILE]\n"
           "              [--keys FILE] [--dump-dir DIR] [--clock YYYY-MM-DDTHH:MM]\n"
           "              [--seed N] [--help] [--version]\n"
           "\n"
           "  --frontend F        terminal (default in a terminal), window or headless\n"
           "  --drive L=DIR       maps DOS drive L (A to E) to folder DIR (default C: = .)\n"
           "  --instrument KIND   sim (default), ppdev[:DEVICE], replay:FILE or none\n"
           "  --sound S           auto (default), none or wav:FILE\n"
           "  --keys FILE         headless: the key script, - for standard input\n"
           "  --dump-dir DIR      headless: the folder of the screen dumps\n"
           "  --clock DATETIME    fixes the date and time: YYYY-MM-DDTHH:MM\n"
           "  --seed N            seeds the simulated specimens (default 0)\n"
           "  --help              shows this text\n"
           "  --version           shows the version\n";
}

}  // namespace app

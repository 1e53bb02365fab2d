/*
 * Turns the text of each option into a checked field of LaunchOptions, and back into text for
 * display. One constant table joins the two directions: a row pairs a key with a store function,
 * which returns nothing on success or the reason for a refusal, and where the setting may stand in
 * the file, with a function that lists its values. A caller finds the row by key and goes through
 * its pointers. Nothing here keeps changing state; results go only into the options passed in.
 */
#include "app/settings.h"

#include "platform/cp866.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>

namespace app {
namespace {

// The DOS clock holds the years 1980 to 2099; the program never saw another.
constexpr int FIRST_YEAR = 1980;
constexpr int LAST_YEAR = 2099;

// Eight waits of 10 ms make a pass of 80 ms, beyond any multiplexer's need.
constexpr int MAX_SETTLE_MICROSECONDS = 10000;

// The advisor's thresholds: angles up to a right angle; a step label holds three digits of
// the step; a noise level up to a moment no specimen reaches.
constexpr double MAX_ADVISED_ANGLE_DEG = 90;
constexpr double MAX_STEP_IN_LABEL = 999;
constexpr double MAX_NOISE_LEVEL_AM2 = 1;

using Reason = std::optional<std::string>;

std::string quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// Compares with the ASCII range directly, so neither the locale nor a negative char can affect the
// answer.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Changes ASCII a to z only; other bytes, those of UTF-8 letters included, come back as they were.
char upperLetter(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The part after "PREFIX:", when the value has that prefix and something after it.
// The shortest text that reads back as the number: 5, 680, 1e-09.
std::string shownNumber(double value) {
    // The shortest form of a double takes at most 24 characters, so 32 are enough. to_chars writes
    // no terminating zero, which is why the string is built from `end`.
    std::array<char, 32> text{};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? std::string(text.data(), end) : std::string();
}

// Gives the rest of the value after the prefix. The size must be strictly greater, so "wav:" alone
// gives nothing while "wav:a" gives "a". The result is a view into `value` and lives no longer
// than its text.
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

// The month must be 1 to 12, as it indexes the table unchecked. The year 2000 divides by 100 but
// also by 400, so its February has 29 days; 2099 does not divide by 4 and gets 28.
int daysInMonth(int year, int month) {
    constexpr std::array<int, 12> DAYS = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : DAYS[static_cast<std::size_t>(month - 1)];
}

// YYYY-MM-DDTHH:MM, every digit in its place.
std::optional<platform::DateTime> readClock(std::string_view text) {
    // A 'd' stands for a digit and any other character for itself. The equal length checked next
    // keeps text[i] in range, and it also refuses seconds or a time zone after the minutes.
    constexpr std::string_view PATTERN = "dddd-dd-ddTdd:dd";
    if (text.size() != PATTERN.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < PATTERN.size(); ++i) {
        if (PATTERN[i] == 'd' ? !isDigit(text[i]) : text[i] != PATTERN[i]) {
            return std::nullopt;
        }
    }
    // Can subtract '0' without a check because the loop above has proved these places to be
    // digits. In 1997-06-05T14:30, field(5, 2) reads "06" as 6 and field(11, 2) reads 14.
    auto field = [text](std::size_t start, std::size_t width) {
        int value = 0;
        for (char c : text.substr(start, width)) {
            value = value * 10 + (c - '0');
        }
        return value;
    };
    platform::DateTime moment{field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2)};
    // The month's range is tested before daysInMonth is called, and the short circuit keeps a
    // month of 0 or 13 out of its table. 2023-02-29 is refused because 29 is above 28. Hours and
    // minutes need no lower bound, as digits alone cannot make a negative number.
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
        // Tests before multiplying, because unsigned arithmetic would wrap round silently. With
        // seed at 1844674407370955161, a next digit of 5 gives the limit 1844674407370955161 and
        // is accepted, reaching the largest 64-bit value; a 6 lowers the limit by one and is
        // refused.
        if (seed > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) {
            return std::nullopt;
        }
        seed = seed * 10 + digit;
    }
    return seed;
}

// The value when it is one of the words; else the reason, naming the words.
Reason oneOf(std::string_view value, std::string_view what,
             std::initializer_list<std::string_view> words, std::string_view wordsSaid,
             std::optional<std::string>& into) {
    // The match is exact, so "On" is not "on". `into` is left alone when no word fits.
    for (std::string_view word : words) {
        if (value == word) {
            into = std::string(value);
            return std::nullopt;
        }
    }
    return "unknown " + std::string(what) + " " + quoted(value) + " (" + std::string(wordsSaid) +
           ")";
}

Reason storeFrontend(std::string_view value, LaunchOptions& options) {
    // Assigned before the check, so a refused name also clears a front end stored earlier.
    options.frontend = frontendNamed(value);
    if (!options.frontend) {
        return "unknown front end " + quoted(value) + " (terminal, window or headless)";
    }
    return std::nullopt;
}

Reason storeDrive(std::string_view value, LaunchOptions& options) {
    char letter = value.empty() ? '\0' : upperLetter(value[0]);
    // An empty value gets a letter that fails the range test, so value[0] is not read. The
    // shortest accepted value has three characters, such as "C=.".
    if (value.size() < 3 || letter < 'A' || letter > 'E' || value[1] != '=') {
        return "--drive wants L=DIR with a drive letter A to E, not " + quoted(value);
    }
    // "c=/data" is stored under 'C' as "/data". A letter given again replaces its folder, and
    // further '=' signs belong to the folder's name.
    options.drives[letter] = std::string(value.substr(2));
    return std::nullopt;
}

Reason storeInstrument(std::string_view value, LaunchOptions& options) {
    // Checks only the form: "ppdev:" or "replay:" with nothing after it is refused, but the device
    // or file is not looked for. The whole text is kept, prefix included, since openServices
    // passes it on to openInstrument.
    if (!(value == "sim" || value == "none" || value == "ppdev" || afterPrefix(value, "ppdev:") ||
          afterPrefix(value, "replay:"))) {
        return "unknown instrument " + quoted(value) +
               " (sim, none, ppdev, ppdev:DEVICE or replay:FILE)";
    }
    options.instrument = std::string(value);
    return std::nullopt;
}

Reason storeSound(std::string_view value, LaunchOptions& options) {
    // As for the instrument, "wav:" needs a name after it and the text is stored with its prefix.
    if (!(value == "auto" || value == "none" || afterPrefix(value, "wav:"))) {
        return "unknown sound " + quoted(value) + " (auto, none or wav:FILE)";
    }
    options.sound = std::string(value);
    return std::nullopt;
}

Reason storeClock(std::string_view value, LaunchOptions& options) {
    // Like the front end, the clock is overwritten first, so a refused text leaves it unset.
    options.clock = readClock(value);
    if (!options.clock) {
        return "--clock wants a date from " + std::to_string(FIRST_YEAR) + " to " +
               std::to_string(LAST_YEAR) + " and a time as YYYY-MM-DDTHH:MM, not " + quoted(value);
    }
    return std::nullopt;
}

Reason storeSeed(std::string_view value, LaunchOptions& options) {
    std::optional<std::uint64_t> seed = readSeed(value);
    if (!seed) {
        return "--seed wants an unsigned whole number, not " + quoted(value);
    }
    options.seed = *seed;
    return std::nullopt;
}

Reason storeSettle(std::string_view value, LaunchOptions& options) {
    int microseconds = 0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, microseconds);
    // from_chars stops at the first character that does not fit, so "20us" fails on stop != end. A
    // number too big for int fails on `error`, and "-5" reads well but fails the lower bound. A
    // leading space or plus sign is refused too.
    if (value.empty() || stop != end || error != std::errc{} || microseconds < 0 ||
        microseconds > MAX_SETTLE_MICROSECONDS) {
        return "--settle-us wants a number of microseconds from 0 to " +
               std::to_string(MAX_SETTLE_MICROSECONDS) + ", not " + quoted(value);
    }
    options.settleMicroseconds = microseconds;
    return std::nullopt;
}

// A DOS folder with its drive: "C:\SITE\1997", "c:", "A:\".
Reason storeWorkDir(std::string_view value, LaunchOptions& options) {
    char letter = value.empty() ? '\0' : upperLetter(value[0]);
    // The cast matters where char is signed: a byte of a UTF-8 letter would be negative there and
    // count as a control character.
    bool controls = std::any_of(value.begin(), value.end(),
                                [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    // The path must also be expressible in code page 866. The conversion serves only as a test;
    // the text is stored as it was given, with the letter's case unchanged.
    if (value.size() < 2 || letter < 'A' || letter > 'E' || value[1] != ':' || controls ||
        !platform::utf8ToCp866(value)) {
        return "--work-dir wants a drive A to E and a path, such as C:\\SITE\\1997, not " +
               quoted(value);
    }
    options.workDir = std::string(value);
    return std::nullopt;
}

Reason storeSpecimenKind(std::string_view value, LaunchOptions& options) {
    return oneOf(value, "specimen kind", {"cubes", "cores"}, "cubes or cores",
                 options.specimenKind);
}

Reason storePositions(std::string_view value, LaunchOptions& options) {
    if (value != "4" && value != "6") {
        return "--positions wants 4 or 6, not " + quoted(value);
    }
    // The check above leaves a single character, so '6' - '0' gives 6.
    options.positions = value[0] - '0';
    return std::nullopt;
}

// Kept as a word in an optional, so that "off" stays distinct from not being set at all.
Reason storeMusic(std::string_view value, LaunchOptions& options) {
    return oneOf(value, "music", {"on", "off"}, "on or off", options.music);
}

Reason storeGraphics(std::string_view value, LaunchOptions& options) {
    return oneOf(value, "graphics", {"kitty", "sixel", "symbols"}, "kitty, sixel or symbols",
                 options.graphics);
}

Reason storeJournal(std::string_view value, LaunchOptions& options) {
    return oneOf(value, "journal", {"on", "off"}, "on or off", options.journal);
}

Reason storeAdvisor(std::string_view value, LaunchOptions& options) {
    return oneOf(value, "advisor", {"on", "off"}, "on or off", options.advisor);
}

// A number from `lowest` to `highest`, written as the file would write it; whole numbers only
// when `whole`.
Reason readBounded(std::string_view value, std::string_view key, std::string_view unit,
                   double lowest, double highest, bool whole, double& into) {
    double number = 0;
    const char* end = value.data() + value.size();
    const auto [past, error] = std::from_chars(value.data(), end, number);
    // The bounds are written as negated comparisons because from_chars accepts "nan", for which
    // each comparison is false; it is refused this way. "inf" fails the upper bound. With `whole`,
    // 680 equals its floor and passes, while 680.5 has the floor 680 and does not.
    if (value.empty() || error != std::errc() || past != end || !(number >= lowest) ||
        !(number <= highest) || (whole && number != std::floor(number))) {
        // Builds, for example, "--advise-max-t wants a whole number of degrees Celsius from 1 to
        // 999, not '1200'".
        return "--" + std::string(key) + " wants " + (whole ? "a whole number of " : "") +
               std::string(unit) + " from " + shownNumber(lowest) + " to " + shownNumber(highest) +
               ", not " + quoted(value);
    }
    // Written only after all checks, so a refused value leaves the earlier threshold in effect.
    into = number;
    return std::nullopt;
}

Reason storeAdviseMad(std::string_view value, LaunchOptions& options) {
    return readBounded(value, "advise-mad", "degrees", 0, MAX_ADVISED_ANGLE_DEG, false,
                       options.advice.madDeg);
}

Reason storeAdviseDang(std::string_view value, LaunchOptions& options) {
    return readBounded(value, "advise-dang", "degrees", 0, MAX_ADVISED_ANGLE_DEG, false,
                       options.advice.dangDeg);
}

// Whole degrees only, from 1, unlike the angles, which may be 0 or have a fraction.
Reason storeAdviseMaxT(std::string_view value, LaunchOptions& options) {
    return readBounded(value, "advise-max-t", "degrees Celsius", 1, MAX_STEP_IN_LABEL, true,
                       options.advice.lastThermalC);
}

Reason storeAdviseMaxAf(std::string_view value, LaunchOptions& options) {
    return readBounded(value, "advise-max-af", "millitesla", 1, MAX_STEP_IN_LABEL, true,
                       options.advice.lastFieldMt);
}

Reason storeAdviseNoise(std::string_view value, LaunchOptions& options) {
    return readBounded(value, "advise-noise", "A m2", 0, MAX_NOISE_LEVEL_AM2, false,
                       options.advice.noiseLevelAm2);
}

// Takes any text; the file is not opened or looked for at this point.
Reason storeKeys(std::string_view value, LaunchOptions& options) {
    options.keysFile = std::string(value);
    return std::nullopt;
}

Reason storeDumpDir(std::string_view value, LaunchOptions& options) {
    options.dumpDir = std::string(value);
    return std::nullopt;
}

// The row takes no value, so the text is ignored and only the flag is set.
Reason storeHelp(std::string_view, LaunchOptions& options) {
    options.help = true;
    return std::nullopt;
}

Reason storeVersion(std::string_view, LaunchOptions& options) {
    options.version = true;
    return std::nullopt;
}

Reason storePrintConfig(std::string_view, LaunchOptions& options) {
    options.printConfig = true;
    return std::nullopt;
}

// Maps an unset optional to an empty list, which configText prints as "is not set", and a set one
// to a list of one.
std::vector<ShownValue> shownOnce(std::string_view key, std::optional<std::string> text) {
    if (!text) {
        return {};
    }
    return {{std::string(key), *text}};
}

// C: is the folder the program was started in unless it is given another.
std::vector<ShownValue> shownDrives(const LaunchOptions& options) {
    // Works on a copy, so that showing the settings does not add C to the options. The fallback
    // must stay the same as in filesFor, or the printout would name another folder than the one
    // the run uses.
    std::map<char, std::string> drives = options.drives;
    if (!drives.contains('C')) {
        std::error_code ignored;
        drives['C'] = std::filesystem::current_path(ignored).string();
    }
    std::vector<ShownValue> shown;
    shown.reserve(drives.size());
    for (const auto& [letter, folder] : drives) {
        // For C and /home/lab this gives the origin name "drive C" and the text "C=/home/lab",
        // which storeDrive would read back. The origin name has to match what originName makes.
        shown.push_back({"drive " + std::string(1, letter), std::string(1, letter) + "=" + folder});
    }
    return shown;
}

// A row marked Everywhere must have a `shown` function, because configText calls it without a null
// check; the CommandLine rows leave it null. The order of the rows is the order of the printout.
// Keys must differ, as settingNamed stops at the first match. The lambdas capture nothing, which
// lets them convert to plain function pointers.
constexpr Setting SETTINGS[] = {
    {"frontend", SettingPlace::CommandLine, true, storeFrontend, nullptr},
    {"drive", SettingPlace::Everywhere, true, storeDrive, shownDrives},
    {"instrument", SettingPlace::Everywhere, true, storeInstrument,
     [](const LaunchOptions& o) { return shownOnce("instrument", o.instrument); }},
    {"sound", SettingPlace::Everywhere, true, storeSound,
     [](const LaunchOptions& o) { return shownOnce("sound", o.sound); }},
    {"keys", SettingPlace::CommandLine, true, storeKeys, nullptr},
    {"dump-dir", SettingPlace::CommandLine, true, storeDumpDir, nullptr},
    {"clock", SettingPlace::CommandLine, true, storeClock, nullptr},
    {"seed", SettingPlace::Everywhere, true, storeSeed,
     [](const LaunchOptions& o) { return shownOnce("seed", std::to_string(o.seed)); }},
    {"settle-us", SettingPlace::Everywhere, true, storeSettle,
     [](const LaunchOptions& o) {
         return shownOnce("settle-us", std::to_string(o.settleMicroseconds));
     }},
    {"work-dir", SettingPlace::Everywhere, true, storeWorkDir,
     [](const LaunchOptions& o) { return shownOnce("work-dir", o.workDir); }},
    {"specimen-kind", SettingPlace::Everywhere, true, storeSpecimenKind,
     [](const LaunchOptions& o) { return shownOnce("specimen-kind", o.specimenKind); }},
    {"positions", SettingPlace::Everywhere, true, storePositions,
     [](const LaunchOptions& o) {
         // The text is wrapped in std::optional so that both branches of the conditional have a
         // common type with nullopt.
         return shownOnce("positions",
                          o.positions ? std::optional(std::to_string(*o.positions)) : std::nullopt);
     }},
    {"music", SettingPlace::Everywhere, true, storeMusic,
     [](const LaunchOptions& o) { return shownOnce("music", o.music); }},
    {"graphics", SettingPlace::Everywhere, true, storeGraphics,
     [](const LaunchOptions& o) { return shownOnce("graphics", o.graphics); }},
    {"journal", SettingPlace::Everywhere, true, storeJournal,
     [](const LaunchOptions& o) { return shownOnce("journal", o.journal); }},
    {"advisor", SettingPlace::Everywhere, true, storeAdvisor,
     [](const LaunchOptions& o) { return shownOnce("advisor", o.advisor); }},
    {"advise-mad", SettingPlace::Everywhere, true, storeAdviseMad,
     [](const LaunchOptions& o) { return shownOnce("advise-mad", shownNumber(o.advice.madDeg)); }},
    {"advise-dang", SettingPlace::Everywhere, true, storeAdviseDang,
     [](const LaunchOptions& o) {
         return shownOnce("advise-dang", shownNumber(o.advice.dangDeg));
     }},
    {"advise-max-t", SettingPlace::Everywhere, true, storeAdviseMaxT,
     [](const LaunchOptions& o) {
         return shownOnce("advise-max-t", shownNumber(o.advice.lastThermalC));
     }},
    {"advise-max-af", SettingPlace::Everywhere, true, storeAdviseMaxAf,
     [](const LaunchOptions& o) {
         return shownOnce("advise-max-af", shownNumber(o.advice.lastFieldMt));
     }},
    {"advise-noise", SettingPlace::Everywhere, true, storeAdviseNoise,
     [](const LaunchOptions& o) {
         return shownOnce("advise-noise", shownNumber(o.advice.noiseLevelAm2));
     }},
    {"print-config", SettingPlace::CommandLine, false, storePrintConfig, nullptr},
    {"help", SettingPlace::CommandLine, false, storeHelp, nullptr},
    {"version", SettingPlace::CommandLine, false, storeVersion, nullptr},
};

}  // namespace

// The table has static storage, so the span and the pointers from settingNamed stay valid for the
// whole run.
std::span<const Setting> allSettings() {
    return SETTINGS;
}

// Expects the key without its dashes and in exact case; an unknown one gives null, which the
// caller must test for.
const Setting* settingNamed(std::string_view key) {
    for (const Setting& setting : SETTINGS) {
        if (setting.key == key) {
            return &setting;
        }
    }
    return nullptr;
}

std::string originName(const Setting& setting, std::string_view value) {
    // Recognises the drive row by its function pointer. Each drive needs an origin of its own:
    // "c=/data" gives "drive C", whereas every other row, and a drive with an empty value, gives
    // the plain key.
    if (setting.shown == shownDrives && !value.empty()) {
        return "drive " + std::string(1, upperLetter(value[0]));
    }
    return std::string(setting.key);
}

}  // namespace app

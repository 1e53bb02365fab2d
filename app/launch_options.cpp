/*
 * Turns the settings file and the command line into launch options, noting for each setting where
 * it came from. Both sources look their keys up in the same table of settings and store values
 * through it. The file is applied first and the arguments after it, and the first error ends the
 * parsing. Only then are options that depend on each other checked, since they may be given in any
 * order. The help text is put together here too, with the usages of the commands added from their
 * own table.
 */
#include "app/launch_options.h"

#include <vector>

#include "app/commands.h"
#include "app/settings.h"

namespace app {
namespace {

LaunchError failure(std::string_view message) {
    return {"jr4lab: " + std::string(message) + "; try --help"};
}

std::string quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// A carriage return is dropped at the end but not at the start, so "seed = 5" from a file with
// CRLF line ends loses its "\r" here. Text of blanks and tabs alone gives an empty view. The
// result points into `text` and copies nothing.
std::string_view trimmed(std::string_view text) {
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The options that only make sense together, once all are read.
std::optional<LaunchError> checkCombination(LaunchOptions& options) {
    // Either option implies the headless front end when none was named. With neither, the front
    // end stays unset for the caller to choose.
    if (!options.frontend && (options.keysFile || options.dumpDir)) {
        options.frontend = Frontend::Headless;
    }
    // An unset front end also counts as different from Headless.
    if (options.frontend != Frontend::Headless) {
        if (options.keysFile) {
            return failure("--keys needs the headless front end");
        }
        if (options.dumpDir) {
            return failure("--dump-dir needs the headless front end");
        }
    } else if (!options.keysFile) {
        // Also reached by --dump-dir alone: it selects the headless front end above, which then
        // lacks its keys.
        return failure("the headless front end needs --keys");
    }
    return std::nullopt;
}

// The "key = value" lines of the settings file; blank lines and lines starting with "#" are
// skipped, and so is a byte-order mark before the first.
std::optional<LaunchError> applySettingsFile(const SettingsText& file, Launch& launch) {
    std::string_view rest = file.text;
    // An editor may start a UTF-8 file with a byte-order mark; it is no part of the first key.
    if (constexpr std::string_view BOM = "\xEF\xBB\xBF"; rest.starts_with(BOM)) {
        rest.remove_prefix(BOM.size());
    }
    // The number goes up on `continue` as well, so skipped lines count and messages give the line
    // an editor shows.
    for (int number = 1; !rest.empty(); ++number) {
        std::size_t end = rest.find('\n');
        std::string_view line = trimmed(rest.substr(0, end));
        // The last line may lack its newline: `end` is then npos, substr above takes all that is
        // left, and the rest is emptied here, which ends the loop.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        const std::string where = file.path + ":" + std::to_string(number);
        auto said = [&where](const std::string& reason) {
            return LaunchError{"jr4lab: " + where + ": " + reason};
        };
        // Only the first sign divides the line, so a value may hold more of them: "drive =
        // C=/data" has the key "drive" and the value "C=/data".
        std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            return said("a setting is a line KEY = VALUE, not " + quoted(line));
        }
        std::string_view key = trimmed(line.substr(0, equals));
        std::string_view value = trimmed(line.substr(equals + 1));
        const Setting* setting = settingNamed(key);
        // A setting that exists but is not allowed everywhere gets the same answer as a misspelt
        // one.
        if (setting == nullptr || setting->place != SettingPlace::Everywhere) {
            return said("unknown setting " + quoted(key));
        }
        if (value.empty()) {
            return said("the setting " + quoted(key) + " needs a value");
        }
        // store gives back a reason when it refuses the value, and nothing when it has taken it.
        if (auto reason = setting->store(value, launch.options)) {
            return said(*reason);
        }
        // Recorded only once the value is stored. A later value under the same origin name
        // replaces this entry, so the map names the last source.
        launch.origins[originName(*setting, value)] = where;
    }
    return std::nullopt;
}

std::optional<LaunchError> applyArguments(std::span<const std::string_view> args, Launch& launch) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        // Only options are taken here; a bare word is refused. A lone "-" passes this test but
        // fails below as an unknown option.
        if (!arg.starts_with("-")) {
            return failure("unexpected argument " + quoted(arg));
        }
        std::size_t equals = arg.find('=');
        std::string_view name = arg.substr(0, equals);
        // The table holds names without dashes, so "--seed=5" is looked up as "seed". Options with
        // a single dash are never looked up.
        const Setting* setting = name.starts_with("--") ? settingNamed(name.substr(2)) : nullptr;
        if (setting == nullptr) {
            return failure("unknown option " + quoted(name));
        }
        std::string_view value;
        if (!setting->takesValue) {
            // Even an empty value is refused: "--help=" is an error.
            if (equals != std::string_view::npos) {
                return failure("option " + quoted(name) + " takes no value");
            }
        } else {
            if (equals != std::string_view::npos) {
                value = arg.substr(equals + 1);
            } else if (i + 1 < args.size()) {
                // The next argument is taken whatever it starts with, which lets "--keys -" name
                // standard input. Moving `i` on keeps it from being read again as an option.
                value = args[++i];
            }
            // Covers "--seed=", an empty next argument, and an option at the end of the line with
            // nothing after it.
            if (value.empty()) {
                return failure("option " + quoted(name) + " needs a value");
            }
        }
        // An option without a value comes here too, with an empty view.
        if (auto reason = setting->store(value, launch.options)) {
            return failure(*reason);
        }
        launch.origins[originName(*setting, value)] = std::string(name);
    }
    return std::nullopt;
}

}  // namespace

std::variant<Launch, LaunchError> parseLaunch(std::span<const std::string_view> args,
                                              const std::optional<SettingsText>& file) {
    Launch launch;
    if (file) {
        if (auto error = applySettingsFile(*file, launch)) {
            return *error;
        }
    }
    // Must follow the settings file, so that the origin of a setting given in both is the option.
    if (auto error = applyArguments(args, launch)) {
        return *error;
    }
    LaunchOptions& options = launch.options;
    // These three only show something, so they work beside an incomplete set, such as --help with
    // --dump-dir alone. The headless front end is then not filled in either.
    if (!options.help && !options.version && !options.printConfig) {
        if (auto error = checkCombination(options)) {
            return *error;
        }
    }
    return launch;
}

LaunchResult parseLaunchOptions(std::span<const std::string_view> args) {
    // Without a settings file, the options come from the arguments alone, and the origins are
    // dropped.
    auto parsed = parseLaunch(args, std::nullopt);
    if (auto* error = std::get_if<LaunchError>(&parsed)) {
        return *error;
    }
    return std::get<Launch>(std::move(parsed)).options;
}

LaunchResult parseLaunchOptions(int argc, const char* const* argv) {
    std::vector<std::string_view> args;
    // Starts at 1 because argv[0] is the program's own name.
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    return parseLaunchOptions(args);
}

namespace {

// Every command's usage, each line indented by two blanks.
std::string commandUsages() {
    std::string text;
    for (const Command& command : allCommands()) {
        std::string_view usage = command.usage;
        while (!usage.empty()) {
            // The newline is kept as part of the line. Every usage must end in one: without it
            // `end` would wrap to 0, nothing would be removed, and the loop would not finish.
            const std::size_t end = usage.find('\n') + 1;
            text += "  " + std::string(usage.substr(0, end));
            usage.remove_prefix(end);
        }
    }
    return text;
}

}  // namespace

// The options, defaults and setting keys are written out by hand, so a change to the settings has
// to be repeated here. Only the commands' part follows their table by itself.
std::string usageText() {
    return "usage: jr4lab [--frontend terminal|window|headless] [--drive L=DIR]...\n"
           "              [--instrument KIND] [--sound auto|none|wav:FILE]\n"
           "              [--keys FILE] [--dump-dir DIR] [--clock YYYY-MM-DDTHH:MM]\n"
           "              [--seed N] [--settle-us N] [--work-dir L:PATH]\n"
           "              [--specimen-kind cubes|cores] [--positions 4|6] [--music on|off]\n"
           "              [--graphics kitty|sixel|symbols] [--journal on|off]\n"
           "              [--advisor on|off] [--advise-mad DEG] [--advise-dang DEG]\n"
           "              [--advise-max-t C] [--advise-max-af MT] [--advise-noise AM2]\n"
           "              [--print-config]\n"
           "              [--help] [--version]\n"
           "\n"
           "  --frontend F        terminal (default in a terminal), window or headless\n"
           "  --drive L=DIR       maps DOS drive L (A to E) to folder DIR (default C: = .)\n"
           "  --instrument KIND   sim (default), ppdev[:DEVICE], replay:FILE or none\n"
           "  --sound S           auto (default), none or wav:FILE (a new file: an\n"
           "                      existing one is never written over)\n"
           "  --keys FILE         headless: the key script, - for standard input\n"
           "  --dump-dir DIR      headless: the folder of the screen dumps\n"
           "  --clock DATETIME    fixes the date and time: YYYY-MM-DDTHH:MM\n"
           "  --seed N            seeds the simulated specimens (default 0)\n"
           "  --settle-us N       ppdev: microseconds from each address to its status read\n"
           "                      (default 0)\n"
           "  --work-dir L:PATH   the working directory at start, such as C:\\SITE\\1997\n"
           "  --specimen-kind K   cubes or cores, not asked at the first measurement\n"
           "  --positions N       4 or 6 positions a measurement (default 4)\n"
           "  --music M           on (default) or off: the tunes while measuring\n"
           "  --graphics G        terminal plots as kitty, sixel or symbols (default: asked)\n"
           "  --journal J         on (default) or off: the journal of readings\n"
           "  --advisor A         on (default) or off: the step advisor after each result\n"
           "  --advise-mad DEG    largest MAD of a component (default 5)\n"
           "  --advise-dang DEG   largest DANG of an isolated component (default 10)\n"
           "  --advise-max-t C    the last thermal step the advisor proposes (default 680)\n"
           "  --advise-max-af MT  the last alternating field it proposes (default 200)\n"
           "  --advise-noise AM2  the moment of the noise level (default 1E-9)\n"
           "  --print-config      shows the settings in effect and where each came from\n"
           "  --help              shows this text\n"
           "  --version           shows the version\n"
           "\n"
           "Commands, run instead of the screens (see jr4lab(1); jr4lab COMMAND --help):\n" +
           commandUsages() +
           "Exit status of the commands: 0 done, 1 an internal failure or an output that\n"
           "cannot be written, 2 unusable arguments, 3 an input that cannot be used.\n"
           "\n"
           "Settings: KEY = VALUE lines in $XDG_CONFIG_HOME/jr4lab/jr4lab.conf\n"
           "(~/.config/jr4lab/jr4lab.conf), keys as the options without dashes: drive,\n"
           "instrument, sound, seed, settle-us, work-dir, specimen-kind, positions, music,\n"
           "graphics, journal, advisor, advise-mad, advise-dang, advise-max-t,\n"
           "advise-max-af, advise-noise.\n";
}

}  // namespace app

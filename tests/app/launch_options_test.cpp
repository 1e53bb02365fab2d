/*
 * Checks how command-line arguments become launch options, by running `parseLaunchOptions` over
 * tables of arguments and comparing its results. The parser returns a variant: accepted input
 * holds a `LaunchOptions`, which is compared as a whole, and refused input holds a `LaunchError`,
 * whose message is compared word for word. A change to the parser's wording therefore has to be
 * made in these tables too. The remaining tests cover the `argc`/`argv` form of the call and the
 * layout of the usage text. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "app/launch_options.h"

namespace {

using app::Frontend;
using app::LaunchError;
using app::LaunchOptions;
using app::parseLaunchOptions;

// Builds the trace label for a case. A space goes before each argument, so an empty last argument
// shows only as a trailing space: `--dump-dir` with an empty value gives " --dump-dir ".
std::string joined(const std::vector<std::string_view>& args) {
    std::string text;
    for (std::string_view arg : args) {
        text += " ";
        text += arg;
    }
    return text;
}

TEST(LaunchOptions, ReadsTheOptions) {
    // Each case says how its options differ from the defaults.
    using Setter = void (*)(LaunchOptions&);
    // `expect` is a plain function pointer, so the lambdas in the table must capture nothing. The
    // views in `args` point at string literals, which outlive the table.
    struct Case {
        std::vector<std::string_view> args;
        Setter expect;
    };
    const Case cases[] = {
        {{}, [](LaunchOptions&) {}},
        {{"--frontend", "window"}, [](LaunchOptions& o) { o.frontend = Frontend::Window; }},
        {{"--frontend=terminal"}, [](LaunchOptions& o) { o.frontend = Frontend::Terminal; }},
        {{"--frontend", "headless", "--keys", "-"},
         [](LaunchOptions& o) {
             // Headless is accepted here because `--keys` comes with it; the refusal test shows
             // that headless alone is an error.
             o.frontend = Frontend::Headless;
             o.keysFile = "-";
         }},
        // --keys or --dump-dir alone choose the headless front end.
        {{"--keys=script.txt", "--dump-dir", "out"},
         [](LaunchOptions& o) {
             o.frontend = Frontend::Headless;
             o.keysFile = "script.txt";
             o.dumpDir = "out";
         }},
        {{"--drive", "c=/data", "--drive=A=/floppy", "--drive", "E=/x=y"},
         [](LaunchOptions& o) {
             // The arguments come as c, A, E but are expected as A, C, E, with the letter in upper
             // case. Only the first `=` splits letter from folder, so `E=/x=y` keeps `/x=y` as its
             // folder.
             o.drives = {{'A', "/floppy"}, {'C', "/data"}, {'E', "/x=y"}};
         }},
        // The last folder given for a letter wins, as the last value of any option does.
        {{"--drive", "C=/old", "--drive", "c=/new", "--seed", "1", "--seed", "2"},
         [](LaunchOptions& o) {
             // `C` and `c` count as the same drive, so the second folder replaces the first and
             // one entry is left.
             o.drives = {{'C', "/new"}};
             o.seed = 2;
         }},
        {{"--instrument", "none"}, [](LaunchOptions& o) { o.instrument = "none"; }},
        {{"--instrument", "ppdev"}, [](LaunchOptions& o) { o.instrument = "ppdev"; }},
        {{"--instrument=ppdev:/dev/parport1"},
         [](LaunchOptions& o) { o.instrument = "ppdev:/dev/parport1"; }},
        {{"--instrument", "replay:readings.txt"},
         [](LaunchOptions& o) { o.instrument = "replay:readings.txt"; }},
        {{"--sound", "none"}, [](LaunchOptions& o) { o.sound = "none"; }},
        {{"--sound=wav:out.wav"}, [](LaunchOptions& o) { o.sound = "wav:out.wav"; }},
        {{"--clock", "2024-02-29T23:59"},
         [](LaunchOptions& o) {
             o.clock = platform::DateTime{2024, 2, 29, 23, 59};
         }},
        {{"--clock=1980-01-01T00:00"},
         [](LaunchOptions& o) {
             // The earliest moment accepted; the clock refusals include the minute before it,
             // 1979-12-31T23:59.
             o.clock = platform::DateTime{1980, 1, 1, 0, 0};
         }},
        {{"--clock", "2000-02-29T12:30"},
         [](LaunchOptions& o) {
             // 2000 is a leap year although it is a century, since it divides by 400.
             o.clock = platform::DateTime{2000, 2, 29, 12, 30};
         }},
        {{"--seed", "18446744073709551615"},
         [](LaunchOptions& o) { o.seed = 18446744073709551615u; }},
        // --help and --version check only the form, so a half-given front end still gets help.
        {{"--help"}, [](LaunchOptions& o) { o.help = true; }},
        {{"--frontend", "headless", "--version"},
         [](LaunchOptions& o) {
             o.frontend = Frontend::Headless;
             o.version = true;
         }},
        {{"--frontend", "window", "--keys", "k", "--help"},
         [](LaunchOptions& o) {
             // Without `--help` this pairing would be refused, because `--keys` needs the headless
             // front end.
             o.frontend = Frontend::Window;
             o.keysFile = "k";
             o.help = true;
         }},
    };
    for (const Case& c : cases) {
        // Adds the arguments to any failure reported in this pass of the loop, since the cases
        // share the same assertion lines.
        SCOPED_TRACE(joined(c.args));
        auto result = parseLaunchOptions(c.args);
        // The streamed message is evaluated only when the assertion fails, so
        // `std::get<LaunchError>` does not throw on a successful parse. A failed `ASSERT_TRUE`
        // leaves the whole test, skipping the later cases, while a failed `EXPECT_EQ` lets the
        // loop go on.
        ASSERT_TRUE(std::holds_alternative<LaunchOptions>(result))
            << std::get<LaunchError>(result).message;
        // Starts from the defaults and applies only the case's differences, so the comparison also
        // catches an option that changed a field it should have left alone.
        LaunchOptions expected;
        c.expect(expected);
        EXPECT_EQ(std::get<LaunchOptions>(result), expected);
    }
}

TEST(LaunchOptions, RefusesWithOneLine) {
    struct Case {
        std::vector<std::string_view> args;
        std::string_view message;
    };
    // Messages are listed without the prefix and suffix that the loop adds. An unknown option is
    // named without its value, so `--foo=1` is reported as `--foo`. The seed 18446744073709551616
    // is 2^64, one more than the largest value the accepting test takes, so it must be refused
    // rather than wrap to 0.
    const Case cases[] = {
        {{"--foo"}, "unknown option '--foo'"},
        {{"--foo=1"}, "unknown option '--foo'"},
        {{"-h"}, "unknown option '-h'"},
        {{"--"}, "unknown option '--'"},
        {{"C:"}, "unexpected argument 'C:'"},
        {{"--help=yes"}, "option '--help' takes no value"},
        {{"--seed"}, "option '--seed' needs a value"},
        {{"--keys="}, "option '--keys' needs a value"},
        {{"--dump-dir", ""}, "option '--dump-dir' needs a value"},
        {{"--frontend", "gui"}, "unknown front end 'gui' (terminal, window or headless)"},
        {{"--frontend", "Window"}, "unknown front end 'Window' (terminal, window or headless)"},
        {{"--drive", "F=/x"}, "--drive wants L=DIR with a drive letter A to E, not 'F=/x'"},
        {{"--drive", "C="}, "--drive wants L=DIR with a drive letter A to E, not 'C='"},
        {{"--drive", "C:/x"}, "--drive wants L=DIR with a drive letter A to E, not 'C:/x'"},
        {{"--drive", "CD=/x"}, "--drive wants L=DIR with a drive letter A to E, not 'CD=/x'"},
        {{"--instrument", "ppdev:"},
         "unknown instrument 'ppdev:' (sim, none, ppdev, ppdev:DEVICE or replay:FILE)"},
        {{"--instrument", "replay"},
         "unknown instrument 'replay' (sim, none, ppdev, ppdev:DEVICE or replay:FILE)"},
        {{"--instrument", "SIM"},
         "unknown instrument 'SIM' (sim, none, ppdev, ppdev:DEVICE or replay:FILE)"},
        {{"--sound", "wav:"}, "unknown sound 'wav:' (auto, none or wav:FILE)"},
        {{"--sound", "alsa"}, "unknown sound 'alsa' (auto, none or wav:FILE)"},
        {{"--seed", "-1"}, "--seed wants an unsigned whole number, not '-1'"},
        {{"--seed", "+1"}, "--seed wants an unsigned whole number, not '+1'"},
        {{"--seed", "12x"}, "--seed wants an unsigned whole number, not '12x'"},
        {{"--seed", "18446744073709551616"},
         "--seed wants an unsigned whole number, not '18446744073709551616'"},
        {{"--settle-us", "99999999999"},
         "--settle-us wants a number of microseconds from 0 to 10000, not '99999999999'"},
        {{"--keys", "k", "--frontend", "terminal"}, "--keys needs the headless front end"},
        {{"--frontend=window", "--dump-dir", "out"}, "--dump-dir needs the headless front end"},
        {{"--frontend", "headless"}, "the headless front end needs --keys"},
        {{"--dump-dir", "out"}, "the headless front end needs --keys"},
        // The first fault is reported, even before --help.
        {{"--bar", "--help"}, "unknown option '--bar'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(joined(c.args));
        auto result = parseLaunchOptions(c.args);
        ASSERT_TRUE(std::holds_alternative<LaunchError>(result));
        // The copy into `std::string` is needed to join the parts with `+`, which does not take a
        // `std::string_view` directly.
        EXPECT_EQ(std::get<LaunchError>(result).message,
                  "jr4lab: " + std::string(c.message) + "; try --help");
    }
}

TEST(LaunchOptions, RefusesClocksThatAreNoDateAndTime) {
    // Some entries have the right shape but name no real moment, such as April 31, month 13 or
    // hour 24. Others are real dates just outside 1980 to 2099. The rest break the fixed layout: a
    // one-digit month, a space for the `T`, added seconds, or a letter or sign where a digit
    // belongs.
    const std::string_view clocks[] = {
        "2023-02-29T10:00",    "1900-02-29T10:00", "2024-04-31T10:00", "2024-13-01T10:00",
        "2024-00-10T10:00",    "2024-01-00T10:00", "2024-01-01T24:00", "2024-01-01T12:60",
        "1979-12-31T23:59",    "2100-01-01T00:00", "2024-1-01T10:00",  "2024-01-01 10:00",
        "2024-01-01T10:00:00", "2024-01-01T1a:00", "+024-01-01T10:00",
    };
    for (std::string_view clock : clocks) {
        SCOPED_TRACE(clock);
        std::vector<std::string_view> args = {"--clock", clock};
        auto result = parseLaunchOptions(args);
        ASSERT_TRUE(std::holds_alternative<LaunchError>(result));
        // The same message serves for every kind of bad clock, and it quotes the value exactly as
        // given.
        EXPECT_EQ(std::get<LaunchError>(result).message,
                  "jr4lab: --clock wants a date from 1980 to 2099 and a time as "
                  "YYYY-MM-DDTHH:MM, not '" +
                      std::string(clock) + "'; try --help");
    }
}

TEST(LaunchOptions, TakesArgumentsAsMainGetsThem) {
    // The program name comes first, as in `main`. The parser has to skip it, or it would be
    // refused as an unexpected argument.
    const char* argv[] = {"jr4lab", "--frontend", "window", "--seed=7"};
    // The count includes the program name and must match the length of `argv`.
    auto result = parseLaunchOptions(4, argv);
    ASSERT_TRUE(std::holds_alternative<LaunchOptions>(result));
    LaunchOptions expected;
    expected.frontend = Frontend::Window;
    expected.seed = 7;
    EXPECT_EQ(std::get<LaunchOptions>(result), expected);
}

TEST(LaunchOptions, UsageNamesEveryOptionWithinEightyColumns) {
    std::string usage = app::usageText();
    for (std::string_view option : {"--frontend", "--drive", "--instrument", "--sound", "--keys",
                                    "--dump-dir", "--clock", "--seed", "--help", "--version"}) {
        // The match wants a line that starts with two spaces and the option, then a space. A
        // mention inside a sentence or a longer option with the same beginning does not count.
        EXPECT_NE(usage.find("\n  " + std::string(option) + " "), std::string::npos) << option;
    }
    std::istringstream lines(usage);
    for (std::string line; std::getline(lines, line);) {
        // `getline` drops the newline, so the limit applies to the text alone. `size()` counts
        // bytes, so a character outside ASCII would count more than once in UTF-8.
        EXPECT_LE(line.size(), 80u) << line;
    }
}

}  // namespace

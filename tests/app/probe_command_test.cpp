// jr4lab probe: what it prints of each instrument kind, its verdicts and exit statuses, and the
// arguments it refuses.
#include "app/probe_command.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <sstream>
#include <string>
#include <vector>

#include "support/readout_model.h"
#include "support/scoped_environment.h"
#include "support/temporary_folder.h"

namespace {

using testing_support::ReadoutDisplay;
using testing_support::ReadoutModel;

// What one run of the probe left behind, kept apart so that a test can compare the whole report
// exactly: the only part that varies is reduced to a yes or no in timed.
struct Probed {
    int status;
    std::string out;  // without the time line, which changes from run to run
    std::string err;
    bool timed;
};

// Runs the probe inside the test process with string streams for its two outputs. Without a second
// argument it goes to the system's own port calls; a test of a modelled port passes its
// ReadoutModel instead. The arguments are views, so the strings behind them must outlive the call.
Probed probe(const std::vector<std::string_view>& arguments,
             platform::instrument::PortCalls& calls = platform::instrument::systemPortCalls()) {
    std::ostringstream out;
    std::ostringstream err;
    // The values in braces are evaluated from left to right, so runProbe has finished before err
    // is read. Moving the status behind err.str() would leave the error text empty. The report
    // stays empty here because the loop below fills it line by line.
    Probed probed{app::runProbe(arguments, calls, out, err), "", err.str(), false};
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("time per pass: ")) {
            probed.timed = true;
        } else {
            // getline drops the line end and this puts one back, so a report whose last line lacks
            // its line end compares equal to one that has it.
            probed.out += line + '\n';
        }
    }
    return probed;
}

// Range 2, -1.35 and +7.00, on the model's status lines (bits 0 and 1 high, bit 2 low).
const ReadoutDisplay PANEL = {2, {1, 3, 5}, {7, 0, 0}, true, false};
// Each text of a pass starts with a space because the tests put "pass 1:" or "pass 2:" before it.
// The values are the shown numbers times the range's factor: -1.35 x 1.00E-07 = -1.35E-07.
constexpr std::string_view PANEL_PASS =
    " status EB D3 E3 F3 FB FB C3 F3\n"
    "        range 2 (1.00E-07)  first -1.35  second +7.00\n"
    "        values -1.35E-07 7.00E-07\n";
// A pass that finds nothing: range 0 has the factor 0, so both values are zero. The model without
// displays, the simulated read-out and a replay file past its last reading all give it.
constexpr std::string_view DARK_PASS =
    " status FF FF FF FF FF FF FF FF\n"
    "        range 0 (0.00E+00)  first +0.00  second +0.00\n"
    "        values 0.00E+00 0.00E+00\n";
// The head of the report once the port is claimed. It also precedes passes that fail, but not the
// report of a port that cannot be claimed. The 0 us holds only while neither the arguments nor the
// settings file name a settling time.
constexpr std::string_view MODEL_PORT =
    "instrument ppdev:/dev/parport-model\n"
    "port /dev/parport-model: free, claimed for this probe alone\n"
    "modes SPP, PS/2, EPP, ECP, compatibility; now in compatibility mode\n"
    "settling 0 us from each address written to its status read\n";

// The probe reads the settings file; the tester's own must not count.
class Probe : public ::testing::Test {
  protected:
    // Must stay declared before config, whose initializer asks it for its path. Each test gets a
    // fixture of its own, so a settings file put here by one test is not seen by another.
    testing_support::TemporaryFolder settings;
    testing_support::ScopedEnvironment config{"XDG_CONFIG_HOME", settings.path().string()};
};

// In these cases status 0 goes with "read-out answers" and 3 with the other verdicts. One good
// pass is enough for 0: an I/O error in pass 1 alone still ends in "read-out answers", while a
// port gone from pass 1 on fails both passes and ends in "no port".
TEST_F(Probe, EveryKindOfParallelPortAndEachVerdict) {
    struct Case {
        const char* what;
        std::vector<ReadoutDisplay> displays;
        // A plain function pointer, so the lambdas of the table may capture nothing; null leaves
        // the model as built.
        void (*prepare)(ReadoutModel&);
        int count;
        std::string expected;
        int status;
    };
    const std::string device = std::string("ppdev:") + ReadoutModel::DEVICE;
    const Case cases[] = {
        {"a read-out that answers",
         {PANEL, PANEL},
         nullptr,
         2,
         std::string(MODEL_PORT) + "pass 1:" + std::string(PANEL_PASS) +
             "pass 2:" + std::string(PANEL_PASS) + "verdict: read-out answers\n",
         0},
        {"a port without a read-out",
         {},
         nullptr,
         1,
         std::string(MODEL_PORT) + "pass 1:" + std::string(DARK_PASS) +
             "verdict: port answers but no read-out (every status byte 0xFF)\n",
         3},
        {"a port held by another program",
         {PANEL},
         [](ReadoutModel& m) { m.holdElsewhere(); },
         1,
         "instrument ppdev:/dev/parport-model\n"
         "not usable: the parallel port /dev/parport-model is in use by another program or "
         "driver (No such device or address): end that program, or unload the printer driver "
         "(sudo rmmod lp), and start again\n"
         "verdict: no port\n",
         3},
        {"a port gone during the first pass",
         {PANEL, PANEL},
         [](ReadoutModel& m) { m.failFrom(1, ENODEV); },
         2,
         std::string(MODEL_PORT) +
             "pass 1: no reading: the port /dev/parport-model is gone (unplugged, or its driver "
             "unloaded)\n"
             "pass 2: no reading: the port /dev/parport-model is gone (unplugged, or its driver "
             "unloaded)\n"
             "verdict: no port\n",
         3},
        {"an I/O error in one pass of two",
         {PANEL, PANEL},
         [](ReadoutModel& m) { m.failFrom(1, EIO, 1); },
         2,
         std::string(MODEL_PORT) +
             "pass 1: no reading: the port /dev/parport-model answered with an error\n"
             "pass 2:" +
             std::string(PANEL_PASS) + "verdict: read-out answers\n",
         0},
    };
    for (const Case& c : cases) {
        // A new model for each case, so that a failure or a hold set up for one does not reach the
        // next and the port record starts afresh.
        ReadoutModel model(c.displays);
        if (c.prepare != nullptr) {
            c.prepare(model);
        }
        const std::string count = std::to_string(c.count);
        Probed probed = probe({"--instrument", device, "--count", count}, model);
        EXPECT_EQ(probed.status, c.status) << c.what;
        EXPECT_EQ(probed.out, c.expected) << c.what;
        // Checked for the failing cases too: a port that was refused or that vanished must still
        // have its descriptor closed.
        EXPECT_TRUE(model.descriptorClosed()) << c.what;
        EXPECT_FALSE(model.record().claimed) << c.what;
    }
}

TEST_F(Probe, TheOtherKinds) {
    testing_support::TemporaryFolder folder;
    // One reading for two passes: the second pass finds the file used up and reads as dark, yet
    // the verdict stays "read-out answers" because of the first.
    folder.put("readings.txt", "-1.35E-7 7.00E-7\n");
    const std::string replay = "replay:" + (folder.path() / "readings.txt").string();
    struct Case {
        std::vector<std::string_view> arguments;
        std::string expected;
        int status;
    };
    const Case cases[] = {
        {{"--instrument", "none"},
         "instrument none\nport: none, the machine has no printer port\nverdict: no port\n",
         3},
        {{"--instrument", "sim"},
         "instrument sim\nport: the simulated read-out, nothing in its holder\npass 1:" +
             std::string(DARK_PASS) +
             "verdict: port answers but no read-out (every status byte 0xFF)\n",
         3},
        {{"--instrument", replay, "--count", "2"},
         "instrument " + replay + "\nport: readings replayed from " +
             (folder.path() / "readings.txt").string() +
             "\npass 1: status EF D7 E7 F7 FF FF C7 F7\n"
             "        range 2 (1.00E-07)  first -1.35  second +7.00\n"
             "        values -1.35E-07 7.00E-07\n"
             "pass 2:" +
             std::string(DARK_PASS) + "verdict: read-out answers\n",
         0},
        {{"--instrument", "ppdev:/dev/jr4lab-no-such-port"},
         "instrument ppdev:/dev/jr4lab-no-such-port\n"
         "not usable: there is no parallel port /dev/jr4lab-no-such-port: load the port drivers "
         "(sudo modprobe parport_pc ppdev) or name the port with --instrument ppdev:DEVICE\n"
         "verdict: no port\n",
         3},
    };
    for (const Case& c : cases) {
        // Without --count the probe makes a single pass, which is why the simulated read-out's
        // report ends after pass 1.
        Probed probed = probe(c.arguments);
        EXPECT_EQ(probed.status, c.status) << c.expected;
        EXPECT_EQ(probed.out, c.expected);
        // A time is expected only where a pass was made; "none" and the missing device stop before
        // the first.
        EXPECT_EQ(probed.timed, c.expected.find("pass 1") != std::string::npos) << c.expected;
    }
    // Status lines that do not follow the address are no read-out, whatever level they rest
    // at; a reading that happens to give every address the same code is one.
    const struct {
        const char* line;
        const char* verdict;
    } levels[] = {
        {"raw 0x7F 0x7F 0x7F 0x7F 0x7F 0x7F 0x7F 0x7F",
         "verdict: port answers but no read-out (every status byte 0x7F)\n"},
        {"raw 0xF7 0xF7 0xF7 0xF7 0xF7 0xF7 0xF7 0xF7", "verdict: read-out answers\n"},
    };
    for (const auto& level : levels) {
        // Written over the same file, so the replay argument made above stays valid and the folder
        // still holds one file at the end.
        folder.put("readings.txt", level.line);
        Probed probed = probe({"--instrument", replay});
        EXPECT_TRUE(probed.out.ends_with(level.verdict)) << probed.out;
    }
    // Reading is all it did.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST_F(Probe, UnusableArgumentsGiveOneLineAndStatusTwo) {
    // The numbers just outside the ranges are here: 0 and 100001 for the count, -1 and 10001 for
    // the settling time. The rest are a missing value, an unknown option or instrument, a stray
    // word and an option given twice.
    const std::vector<std::string_view> cases[] = {
        {"--count", "0"},
        {"--count", "many"},
        {"--count"},
        {"--instrument"},
        {"--bogus"},
        {"--count", "100001"},
        {"--count", "99999999999"},  // beyond int: refused, not taken as the default
        {"--settle-us", "99999999999"},
        {"--settle-us", "-1"},
        {"--settle-us", "10001"},
        {"--instrument", "parport"},
        {"stray"},
        {"--count", "1", "--count", "2"},
    };
    // A control character of an argument is shown escaped.
    EXPECT_TRUE(probe({"--count", "1\x1b"}).err.starts_with("jr4lab probe: --count needs"));
    // The hex escape ends at the bracket, which is no hex digit, so the argument holds one escape
    // character followed by "[2J".
    EXPECT_EQ(probe({"--instrument", "sim\x1b[2J"}).err.find('\x1b'), std::string::npos);
    for (const auto& arguments : cases) {
        Probed probed = probe(arguments);
        EXPECT_EQ(probed.status, 2) << probed.err;
        EXPECT_TRUE(probed.err.starts_with("jr4lab probe: ")) << probed.err;
        // Exactly one line end: neither a usage text nor a second message may follow the refusal.
        EXPECT_EQ(std::count(probed.err.begin(), probed.err.end(), '\n'), 1) << probed.err;
        EXPECT_EQ(probed.out, "");
    }
}

// The settling time and the port of the settings file, as the program would take them; the
// probe's own arguments over them.
TEST_F(Probe, TakesThePortAndTheSettlingTimeOfTheSettingsFileUnlessGiven) {
    // The place below XDG_CONFIG_HOME where the settings are looked for. Both cases leave out
    // --instrument, so they reach the model only if the port is taken from this file.
    settings.put("jr4lab/jr4lab.conf",
                 std::string("instrument = ppdev:") + ReadoutModel::DEVICE + "\nsettle-us = 40\n");
    struct Case {
        std::vector<std::string_view> arguments;
        const char* settlingLine;
        std::chrono::microseconds settle;
    };
    const Case cases[] = {
        {{},
         "settling 40 us from each address written to its status read\n",
         std::chrono::microseconds(40)},
        {{"--settle-us", "250"},
         "settling 250 us from each address written to its status read\n",
         std::chrono::microseconds(250)},
    };
    for (const Case& c : cases) {
        ReadoutModel model({PANEL});
        Probed probed = probe(c.arguments, model);
        EXPECT_EQ(probed.status, 0) << probed.err;
        EXPECT_NE(probed.out.find(c.settlingLine), std::string::npos) << probed.out;
        // A lower bound, since a wait may last longer than asked. The shortest one is compared, so
        // a single status read too early fails the test.
        EXPECT_GE(model.record().shortestSettle, c.settle);
    }
    // Had the file's port won over the argument, the report would start with "instrument ppdev:".
    Probed replaced = probe({"--instrument", "none"});
    EXPECT_TRUE(replaced.out.starts_with("instrument none\n")) << replaced.out;
}

TEST_F(Probe, IsACommandOfTheProgram) {
    testing_support::TemporaryFolder folder;
    const std::string out = (folder.path() / "out").string();
    // Here the built program runs through the shell, which shows that it passes the word "probe"
    // on to the command. Errors are sent after the output into the same file, so an unexpected
    // message would spoil the comparison below.
    const int status = std::system(
        (std::string(JR4LAB_BINARY) + " probe --instrument none >" + out + " 2>&1").c_str());
    // system returns a wait status, not the exit code: an exit with 3 usually arrives as 768, and
    // the macro takes the 3 out of it.
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_EQ(folder.bytes("out"),
              "instrument none\nport: none, the machine has no printer port\nverdict: no port\n");
}

}  // namespace

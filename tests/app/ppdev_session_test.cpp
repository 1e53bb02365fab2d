// The program on a parallel port, with the ppdev driver, the port and the read-out modelled
// under the backend's system calls: a measured line is the one that the same readings give
// through a replay file, the port is claimed once and released on every way out, and a port
// that fails during a run is reported and read as nothing.
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "app/run.h"
#include "platform/instrument/instrument.h"
#include "support/headless_session.h"
#include "support/leak_check_pause.h"
#include "support/readout_model.h"
#include "support/scoped_environment.h"
#include "support/temporary_folder.h"
#include "support/xvfb_server.h"

namespace {

using testing_support::ReadoutDisplay;
using testing_support::ReadoutModel;
using testing_support::ScopedEnvironment;
using testing_support::TemporaryFolder;

constexpr std::string_view HEADER_12A =
    "SITE 7, 1997\r\n"
    "12A       a= 10.0   b=  20.0  s=-60.0   d= 15.0   v= 8.0E-6m3  12-22-2026 09:30\r\n"
    "PAL   Xc (Am2)  Yc (Am2)  Zc (Am2)  MAG(A/m)   Dg    Ig    Ds    Is   a95 \r\n";

// Four readings with both signs and two ranges, as a replay file gives them and as the
// read-out's panel shows them.
constexpr std::string_view READINGS =
    "-1.35E-7 7.00E-7\n"
    "2.47E-7 -3.10E-7\n"
    "4.02E-8 1.99E-8\n"
    "-6.60E-7 -2.05E-7\n";
const std::vector<ReadoutDisplay> DISPLAYS = {
    {2, {1, 3, 5}, {7, 0, 0}, true, false},
    {2, {2, 4, 7}, {3, 1, 0}, false, true},
    {3, {4, 0, 2}, {1, 9, 9}, false, false},
    {2, {6, 6, 0}, {2, 0, 5}, true, true},
};

// M, cubes, drive C: and its root, 12A, T650, four positions, accepted, written without a
// comment, then the quit confirmation.
constexpr std::string_view MEASURE_AND_QUIT =
    "{Enter}{Enter}{Enter}{Enter}{Enter}T650{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"
    "{Enter}q{Enter}";

// The program as main() starts it, headless, on drive C: of its own.
class ProgramOnPort {
  public:
    explicit ProgramOnPort(std::string_view keys) {
        drive.put("12A.pmd", HEADER_12A);
        drive.put("keys.txt", keys);
        drive.put("replay.txt", READINGS);
    }

    int run(const std::string& instrument, platform::instrument::PortCalls& calls,
            std::vector<std::string> more = {}) {
        std::vector<std::string> words = {"jr4lab"};
        words.insert(words.end(), frontEnd.begin(), frontEnd.end());
        words.insert(words.end(),
                     {"--drive", "C=" + drive.path().string(), "--instrument", instrument});
        words.insert(words.end(), more.begin(), more.end());
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        return app::run(static_cast<int>(argv.size()), argv.data(), calls);
    }
    int runOnModel(ReadoutModel& model, std::vector<std::string> more = {}) {
        return run(std::string("ppdev:") + ReadoutModel::DEVICE, model, std::move(more));
    }

    TemporaryFolder drive;
    TemporaryFolder settings;
    ScopedEnvironment config{"XDG_CONFIG_HOME", settings.path().string()};
    std::vector<std::string> frontEnd = {"--frontend", "headless", "--keys",
                                         (drive.path() / "keys.txt").string()};
};

TEST(PpdevSession, AMeasurementWritesTheLineThatTheSameReadingsReplayedWrite) {
    ProgramOnPort replayed(MEASURE_AND_QUIT);
    ASSERT_EQ(replayed.run("replay:" + (replayed.drive.path() / "replay.txt").string(),
                           platform::instrument::systemPortCalls()),
              0);
    const std::string expected = replayed.drive.bytes("12A.pmd");
    ASSERT_GT(expected.size(), HEADER_12A.size());

    // The same with a settling time: each status is read no sooner.
    for (const char* settle : {"0", "30"}) {
        ProgramOnPort onPort(MEASURE_AND_QUIT);
        ReadoutModel model(DISPLAYS);
        ASSERT_EQ(onPort.runOnModel(model, {"--settle-us", settle}), 0);
        EXPECT_EQ(onPort.drive.bytes("12A.pmd"), expected);

        const testing_support::PortRecord& port = model.record();
        EXPECT_EQ(port.passes, 4);
        EXPECT_EQ(port.dataWrites, 32);
        EXPECT_EQ(port.statusReads, 32);
        EXPECT_GE(port.shortestSettle, std::chrono::microseconds(std::stoi(settle)));
    }
}

TEST(PpdevSession, ThePortIsClaimedOnceAndReleasedOnEveryWayOut) {
    struct Case {
        const char* wayOut;
        std::string_view keys;
        int status;
    };
    const Case cases[] = {
        {"quit", "q{Enter}", 0},
        {"quit after measuring", MEASURE_AND_QUIT, 0},
        {"keys ran out at the position table", "{Enter}{Enter}{Enter}{Enter}{Enter}T650{Enter}", 3},
    };
    for (const Case& c : cases) {
        ProgramOnPort program(c.keys);
        ReadoutModel model(DISPLAYS);
        EXPECT_EQ(program.runOnModel(model), c.status) << c.wayOut;
        const testing_support::PortRecord& port = model.record();
        EXPECT_EQ(port.exclusiveRequests, 1) << c.wayOut;
        EXPECT_EQ(port.claims, 1) << c.wayOut;
        EXPECT_EQ(port.releases, 1) << c.wayOut;
        EXPECT_EQ(port.closes, 1) << c.wayOut;
        EXPECT_FALSE(port.claimed) << c.wayOut;
        EXPECT_TRUE(model.descriptorClosed()) << c.wayOut;
    }
}

// Closed from the desktop while the program waits for a key, the window ends the program as
// quitting does.
TEST(PpdevSession, ClosingTheWindowReleasesThePort) {
    if (!testing_support::onPath("Xvfb")) {
        GTEST_SKIP() << "Xvfb is not installed";
    }
    std::string error;
    auto server = testing_support::XvfbServer::start(640, 480, error);
    ASSERT_NE(server, nullptr) << error;
    ScopedEnvironment display{"DISPLAY", server->display()};
    ScopedEnvironment x11{"SDL_VIDEODRIVER", "x11"};
    ScopedEnvironment noWayland{"WAYLAND_DISPLAY", std::nullopt};
    testing_support::LeakCheckPause leakCheckPause;

    ProgramOnPort program("");
    program.frontEnd = {"--frontend", "window", "--sound", "none"};
    ReadoutModel model(DISPLAYS);
    // SDL's queue takes the event once the program has opened its window, and keeps it until
    // the program looks for a key: the title screen's wait.
    std::atomic<bool> ended = false;
    std::thread closer([&ended] {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        while (!ended && (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_PushEvent(&quit) != 1)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    int status = program.runOnModel(model);
    ended = true;
    closer.join();

    EXPECT_EQ(status, 0);
    const testing_support::PortRecord& port = model.record();
    EXPECT_EQ(port.claims, 1);
    EXPECT_EQ(port.releases, 1);
    EXPECT_EQ(port.closes, 1);
    EXPECT_FALSE(port.claimed);
    EXPECT_TRUE(model.descriptorClosed());
}

// Ended by a signal in the middle of a pass over the read-out, the process leaves the port to
// the kernel, which closes its descriptor and so releases it; the file is as it was.
TEST(PpdevSession, ASignalMidPassLeavesThePortFree) {
    for (int signalNumber : {SIGTERM, SIGSEGV}) {
        ProgramOnPort program(MEASURE_AND_QUIT);
        ReadoutModel model(DISPLAYS);
        int stopped[2];
        ASSERT_EQ(::pipe(stopped), 0);
        model.stopAt(2, stopped[1]);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(stopped[0]);
            ::_exit(program.runOnModel(model));
        }
        ::close(stopped[1]);
        model.leaveDescriptorToChild();
        char byte = 0;
        ASSERT_EQ(::read(stopped[0], &byte, 1), 1) << "the child never reached pass 2";
        ::close(stopped[0]);
        EXPECT_FALSE(model.descriptorClosed());
        EXPECT_TRUE(model.record().claimed);

        ::kill(child, signalNumber);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(model.descriptorClosed()) << strsignal(signalNumber);
        EXPECT_EQ(model.record().claims, 1) << strsignal(signalNumber);
        EXPECT_EQ(program.drive.bytes("12A.pmd"), HEADER_12A) << strsignal(signalNumber);
    }
}

TEST(PpdevSession, APortHeldByAnotherProgramStopsTheStartWithOneLine) {
    ReadoutModel model;
    model.holdElsewhere();
    auto opened = platform::instrument::openInstrument(std::string("ppdev:") + ReadoutModel::DEVICE,
                                                       0, model);
    ASSERT_TRUE(std::holds_alternative<platform::instrument::InstrumentError>(opened));
    EXPECT_EQ(std::get<platform::instrument::InstrumentError>(opened).message,
              "the parallel port /dev/parport-model is in use by another program or driver (No "
              "such device or address): end that program, or unload the printer driver (sudo "
              "rmmod lp), and start again");
    EXPECT_TRUE(model.descriptorClosed());
    EXPECT_EQ(model.record().claims, 0);

    ProgramOnPort program("q{Enter}");
    ReadoutModel held;
    held.holdElsewhere();
    EXPECT_EQ(program.runOnModel(held), 2);
}

platform::instrument::Instrument onModel(ReadoutModel& model) {
    auto opened = platform::instrument::openInstrument(std::string("ppdev:") + ReadoutModel::DEVICE,
                                                       0, model);
    return std::get<platform::instrument::Instrument>(std::move(opened));
}

// The port fails from the fourth address of the second pass on: for that pass only (a
// transient I/O error) or for good (the card or its driver gone).
TEST(PpdevSession, APortFailingMidRunIsReportedAndItsPassReadsNothing) {
    struct Case {
        int error;
        int lastPass;
        const char* message;
        const char* rowAfter;  // the message row after the third pass
    };
    const Case cases[] = {
        {EIO, 2, "         ОШИБКА ПОРТА /dev/parport-model: ОТСЧЕТ НЕ ПРОЧИТАН !!!", ""},
        {ENODEV, 0, "         ПОРТ /dev/parport-model ОТКЛЮЧЕН: ОТСЧЕТ НЕ ПРОЧИТАН !!!",
         "         ПОРТ /dev/parport-model ОТКЛЮЧЕН: ОТСЧЕТ НЕ ПРОЧИТАН !!!"},
    };
    for (const Case& c : cases) {
        ReadoutModel model(DISPLAYS);
        model.failFrom(2, c.error, c.lastPass);
        testing_support::HeadlessSession session(
            "{Enter}{Enter}{Enter}{Enter}{Enter}T650{Enter}"
            "{Enter}{Snap}{Enter}{Snap}{Enter}{Snap}{Esc}{Snap}",
            onModel(model), true);
        session.driveC.put("12A.pmd", HEADER_12A);
        EXPECT_FALSE(session.runProgram());
        ASSERT_EQ(session.snaps.size(), 4u);
        auto rowOf = [](const std::string& snap, int row) {
            std::size_t start = 0;
            for (int k = 1; k < row; ++k) {
                start = snap.find('\n', start) + 1;
            }
            return snap.substr(start, snap.find('\n', start) - start);
        };
        EXPECT_EQ(rowOf(session.snaps[0], 19), "") << c.error;
        EXPECT_EQ(rowOf(session.snaps[1], 19), c.message) << c.error;
        EXPECT_EQ(rowOf(session.snaps[1], 12),
                  "           ║  2: ║    ------   ║    ------   ║    ------   ║")
            << c.error;
        EXPECT_EQ(rowOf(session.snaps[2], 19), c.rowAfter) << c.error;
        // Esc left the table with what the good passes gave, and the program went on.
        EXPECT_NE(session.snaps[3].find("Записать это измерение"), std::string::npos) << c.error;
        EXPECT_EQ(session.driveC.bytes("12A.pmd"), HEADER_12A) << c.error;
    }
}

}  // namespace

// A large specimen rewritten and added to over and over by a child that is killed at random
// moments: after every kill the file is one of the versions the writes go through, whole, and
// reads back as a specimen.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "specimens/pmd_file.h"
#include "specimens/specimen_list.h"
#include "support/headless_session.h"

namespace {

using specimens::MeasurementLine;

// Kills in one run of the tests; a longer run repeats the test (--gtest_repeat).
constexpr int KILLS = 150;
constexpr int BASE_LINES = 250;
constexpr int APPENDS = 3;

class KilledWrites : public ::testing::Test {
  protected:
    KilledWrites() {
        state.workDrive = "C:";
        state.workPath = "\\";
        state.specimen.header = {"BIG", "OLD", 39, -59, 0, 0, 11.0e-6f};
        for (int i = 0; i < BASE_LINES; ++i) {
            base.push_back({"T" + std::to_string(i % 1000), 1.234e-5f, -2.5e-6f, 9.87e-7f, 1.27e-2f,
                            123.45f, -12.35f, 351.2f, 48.7f, 4.2f, "line"});
        }
    }

    // One round of the writes: the whole specimen rewritten with a remark, then lines added
    // one at a time. `seen` gets the file after each of them.
    void writeRound(std::string_view remark, std::vector<std::string>* seen) {
        state.specimen.header.remark = std::string(remark);
        state.specimen.lines = base;
        specimens::rewritePmdFile(session.platform, state);
        record(seen);
        for (int k = 0; k < APPENDS; ++k) {
            state.specimen.lines.push_back(base[static_cast<std::size_t>(k)]);
            specimens::appendPmdLine(session.platform, state, "BIG");
            record(seen);
        }
    }
    void record(std::vector<std::string>* seen) const {
        if (seen != nullptr) {
            seen->push_back(session.driveC.bytes("BIG.pmd"));
        }
    }

    testing_support::HeadlessSession session{""};
    shell::ProgramState state;
    std::vector<MeasurementLine> base;
};

TEST_F(KilledWrites, EveryKillLeavesAWholeVersion) {
    std::vector<std::string> versions;
    const auto started = std::chrono::steady_clock::now();
    writeRound("OLD", &versions);
    writeRound("NEW", &versions);
    const auto round = std::chrono::duration_cast<std::chrono::microseconds>(
                           std::chrono::steady_clock::now() - started) /
                       2;

    std::mt19937 random(GTEST_FLAG_GET(random_seed));
    std::vector<bool> found(versions.size());
    for (int kill = 0; kill < KILLS; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            for (;;) {
                writeRound("OLD", nullptr);
                writeRound("NEW", nullptr);
            }
        }
        // Anywhere in the first two rounds, where the moments of all the writes are.
        std::this_thread::sleep_for(std::chrono::microseconds(
            random() % static_cast<std::uint32_t>(2 * round.count() + 1)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const std::string now = session.driveC.bytes("BIG.pmd");
        const auto version = std::find(versions.begin(), versions.end(), now);
        ASSERT_NE(version, versions.end()) << "kill " << kill << ": " << now.size() << " bytes";
        found[static_cast<std::size_t>(version - versions.begin())] = true;
        EXPECT_TRUE(specimens::readPmdFile(session.platform, state, "BIG").ok) << "kill " << kill;
    }
    // The hidden leftovers of killed rewrites never show in the list of specimens.
    specimens::buildSpecimenList(session.platform, state, "pmd");
    EXPECT_EQ(state.specimenCount, 1);
    RecordProperty("kills", KILLS);
    RecordProperty("versionsFound", static_cast<int>(std::count(found.begin(), found.end(), true)));
}

}  // namespace

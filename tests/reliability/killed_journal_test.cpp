// Measurements journalled by a child that is killed at random moments: after every kill the
// journal holds whole records (but for one that the kill cut short, closed off by the next
// record), and a record of every measurement that reached the specimen's file.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "measure/measure_specimen.h"
#include "specimens/journal.h"
#include "support/headless_session.h"

namespace {

using testing_support::HeadlessSession;

// Kills in one run of the tests; a longer run repeats the test (--gtest_repeat).
constexpr int KILLS = 60;
constexpr int MEASUREMENTS = 8;
constexpr std::string_view NEXT_RECORD = "{\"record\":\"next\"}\n";

constexpr std::string_view HEADER_12A =
    "SITE 7, 1997\r\n"
    "12A       a=  0.0   b=   0.0  s=-90.0   d=  0.0   v= 8.0E-6m3  12-22-2026 09:30\r\n"
    "PAL   Xc (Am2)  Yc (Am2)  Zc (Am2)  MAG(A/m)   Dg    Ig    Ds    Is   a95 \r\n";

std::string keysOfMeasurements() {
    std::string keys;
    for (int k = 0; k < MEASUREMENTS; ++k) {
        // The step, four positions, accepted, written without a comment.
        keys += "T" + std::to_string(100 + 10 * k) + "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}" +
                "{Enter}{Enter}";
    }
    return keys;
}

// The measurements of specimen 12A on the simulated read-out, each written and journalled.
struct Series {
    Series() {
        state.workDrive = "C:";
        state.workPath = "\\";
        state.standardVolume = 8.0e-6f;
        state.listPosition = 1;
        state.specimen.header = {"12A", "SITE 7, 1997", 0, 0, -90, 0, 8.0e-6f};
        state.keepJournal = true;
        reset();
    }
    void reset() const {
        session.driveC.put("12A.pmd", HEADER_12A);
        std::filesystem::remove(session.driveC.path() / specimens::JOURNAL_NAME);
    }
    void run() {
        session.run([this](platform::Platform& p) {
            for (int k = 0; k < MEASUREMENTS; ++k) {
                measure::measureSpecimen(p, state);
            }
        });
    }
    int count(const std::string& text, std::string_view part) const {
        int found = 0;
        for (std::size_t at = text.find(part); at != std::string::npos;
             at = text.find(part, at + 1)) {
            ++found;
        }
        return found;
    }

    HeadlessSession session{keysOfMeasurements()};
    shell::ProgramState state;
};

TEST(KilledJournal, EveryKillLeavesWholeRecordsOfEveryWrittenLine) {
    Series timed;
    const auto started = std::chrono::steady_clock::now();
    timed.run();
    const auto series = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - started);
    ASSERT_EQ(timed.count(timed.session.driveC.bytes(specimens::JOURNAL_NAME),
                          "{\"record\":\"measurement\""),
              MEASUREMENTS);

    Series killed;
    std::mt19937 random(GTEST_FLAG_GET(random_seed));
    int recordsSeen = 0;
    int recordsCutShort = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        killed.reset();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            killed.run();
            _exit(0);
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(random() % static_cast<std::uint32_t>(series.count() + 1)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        // A kill can cut the record being written short: once SIGKILL is pending the kernel
        // ends a write at a page boundary, so no single write is whole against it. Every
        // ended line is a whole record, and the next record closes the cut one off.
        const std::string journal = killed.session.driveC.bytes(specimens::JOURNAL_NAME);
        const bool cutShort = !journal.empty() && !journal.ends_with("\n");
        recordsCutShort += cutShort ? 1 : 0;
        std::istringstream lines(journal.substr(0, journal.rfind('\n') + 1));
        for (std::string line; std::getline(lines, line);) {
            EXPECT_TRUE(line.starts_with("{\"record\":") && line.ends_with("}"))
                << "kill " << kill << ": " << line;
        }
        const std::string journalPath = "C:\\" + std::string(specimens::JOURNAL_NAME);
        ASSERT_EQ(killed.session.hostFiles.appendRecord(journalPath, NEXT_RECORD),
                  platform::FileError::None);
        EXPECT_EQ(killed.session.driveC.bytes(specimens::JOURNAL_NAME),
                  journal + (cutShort ? "\n" : "") + std::string(NEXT_RECORD))
            << "kill " << kill;
        // Each data line of the file came after the record of its readings.
        const std::string pmd = killed.session.driveC.bytes("12A.pmd");
        const int written = killed.count(pmd, "\r\n") - 3;
        const int measured = killed.count(journal, "{\"record\":\"measurement\"");
        EXPECT_GE(measured, written) << "kill " << kill;
        recordsSeen += measured;
    }
    RecordProperty("kills", KILLS);
    RecordProperty("measurementRecordsSeen", recordsSeen);
    RecordProperty("recordsCutShort", recordsCutShort);
}

}  // namespace

// Every write of the program with a fault at each step on the disk in turn: an open, a write,
// a flush, a rename or a delete. Whatever fails, each file is then its old bytes or its new
// ones, whole; a failure never passes without a message on the screen; and the program goes
// back to the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "menu/main_menu.h"
#include "reliability/giving_up_operator.h"
#include "support/headless_session.h"

namespace {

using reliability_tests::GivingUpOperator;
using testing_support::HeadlessSession;
using testing_support::ReplayReadings;

constexpr std::string_view HEADER_12A =
    "SITE 7, 1997\r\n"
    "12A       a=  0.0   b=   0.0  s=-90.0   d=  0.0   v= 8.0E-6m3  12-22-2026 09:30\r\n"
    "PAL   Xc (Am2)  Yc (Am2)  Zc (Am2)  MAG(A/m)   Dg    Ig    Ds    Is   a95 \r\n";
constexpr std::string_view LINE_T100 =
    "T100  1.34E-05  1.91E-05  6.37E-06  3.02E+00  55.0  15.3  55.0  15.3  1.5 \r\n";
constexpr std::string_view FOUR_READINGS =
    "2.0E-6 1.0E-6\n3.0E-6 1.0E-6\n2.2E-6 1.0E-6\n3.0E-6 1.0E-6\n";

using Files = std::map<std::string, std::string>;

// The files of the drive folder by name, the read-out's replay file left out.
Files filesIn(const HeadlessSession& session) {
    Files files;
    for (const auto& entry : std::filesystem::directory_iterator(session.driveC.path())) {
        const std::string name = entry.path().filename().string();
        if (name != "replay.txt") {
            files[name] = session.driveC.bytes(name);
        }
    }
    return files;
}

struct Outcome {
    bool backAtTheMenu = false;
    bool sawFileMessage = false;
    int steps = 0;
    Files files;
    std::string screen;  // at the end, to show what went wrong
};

struct Case {
    const char* what;
    std::string keys;
};

class WriteFaultWalk : public ::testing::TestWithParam<Case> {
  protected:
    const Files before{{"12A.pmd", std::string(HEADER_12A) + std::string(LINE_T100)}};

    Outcome run(int failingStep) const {
        HeadlessSession session("", ReplayReadings{FOUR_READINGS});
        for (const auto& [name, bytes] : before) {
            session.driveC.put(name, bytes);
        }
        session.files.failStep(failingStep);
        GivingUpOperator keys(GetParam().keys, session.screen, session.files, failingStep);
        platform::Platform platform{session.screen,         session.graphics,      keys,
                                    session.speaker,        session.clock,         session.files,
                                    session.platform.ports, session.platform.bench};
        Outcome result;
        try {
            menu::runMainMenu(platform);
            result.backAtTheMenu = true;
        } catch (const platform::headless::KeyScriptEnded&) {
        }
        result.sawFileMessage = keys.sawFileMessage();
        result.steps = session.files.stepsTaken();
        result.files = filesIn(session);
        result.screen = session.rows(1, platform::TextScreen::ROWS);
        return result;
    }
};

TEST_P(WriteFaultWalk, EveryFileIsWholeAndEveryFailureIsShown) {
    const Outcome clean = run(0);
    ASSERT_TRUE(clean.backAtTheMenu);
    ASSERT_FALSE(clean.sawFileMessage);
    ASSERT_NE(clean.files, before);
    RecordProperty("faultsWalked", clean.steps);
    for (int step = 1; step <= clean.steps; ++step) {
        const Outcome faulty = run(step);
        EXPECT_TRUE(faulty.backAtTheMenu) << "step " << step << ":\n" << faulty.screen;
        EXPECT_TRUE(faulty.sawFileMessage) << "step " << step << ":\n" << faulty.screen;
        for (const auto& [name, bytes] : faulty.files) {
            const bool old = before.contains(name) && before.at(name) == bytes;
            const bool changed = clean.files.contains(name) && clean.files.at(name) == bytes;
            EXPECT_TRUE(old || changed) << "step " << step << ": " << name;
        }
        for (const auto& [name, bytes] : before) {
            // A file is gone only where the clean run removes it.
            EXPECT_TRUE(faulty.files.contains(name) || !clean.files.contains(name))
                << "step " << step << ": " << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryWrite, WriteFaultWalk,
    ::testing::Values(
        // F: a PMD file and a KLY file for 12B.
        Case{"NewFiles",
             "f{Enter}{Enter}{Enter}{Enter}12B{Enter}{Enter}10{Enter}20{Enter}"
             "30{Enter}40{Enter}0{Enter}8{Enter}{Enter}"},
        // M: a line of T650 added to 12A.
        Case{"Measurement",
             "{Enter}{Enter}{Enter}{Enter}{Enter}T650{Enter}"
             "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}noted{Enter}"},
        // E: 12A edited, renumbered 12B and written: the new file, then the old one removed.
        Case{"EditedAndRenumbered", "e{Enter}{Enter}{Enter}yb30{Enter}n12B{Enter}r{Enter}y"}),
    [](const ::testing::TestParamInfo<Case>& test) { return std::string(test.param.what); });

}  // namespace

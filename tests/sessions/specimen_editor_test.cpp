// The editor from the main menu: key E, the chooser, the corrections and the files on disk
// afterwards, in the program's sessions and in a whole run of the program.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <fstream>

#include "editor/editor_session.h"
#include "menu/main_menu.h"
#include "specimens/step_label.h"
#include "support/headless_session.h"
#include "support/temporary_folder.h"

namespace {

using editor_tests::LINE_X;
using editor_tests::LINE_Y;
using editor_tests::LINE_Z;
using editor_tests::rewritten;
using testing_support::HeadlessSession;

// The session is replaced on each edit() while the program state lives for the whole test, so what
// one pass leaves in the state is there for the next. The session outlives its run so that a test
// can look at its disk and screen afterwards.
class SpecimenEditorSession : public ::testing::Test {
  protected:
    // With a drive and path already set, the first-visit questions are not asked and the keys
    // after E go straight to the chooser.
    SpecimenEditorSession() {
        state.workDrive = "C:";
        state.workPath = "\\";
    }
    // One pass of the menu: E, then the keys; Enter at the chooser takes 12A.
    bool edit(const std::string& keys) {
        // A new session brings its own drive C, so a file renamed by an earlier call cannot show
        // up in namesOnDisk(). The specimen must be on the drive before the run starts.
        session = std::make_unique<HeadlessSession>("e" + keys);
        session->driveC.put("12A.pmd", editor_tests::specimen12A());
        return session->run([&](platform::Platform& p) { menu::runMenuPass(p, state); });
    }
    std::vector<std::string> namesOnDisk() const { return editor_tests::namesIn(session->driveC); }

    // Null until edit() has run; namesOnDisk() and the checks on the disk need that call first.
    std::unique_ptr<HeadlessSession> session;
    shell::ProgramState state;
};

TEST_F(SpecimenEditorSession, ANewNumberKeepsOneFileAndOnlyWhenSaved) {
    struct Case {
        const char* what;
        std::string keys;
        std::string file;
        std::string bytes;
    };
    // Same fields as the header of 12A but with the new number. The saved case expects this
    // header, while the case that differs just in its last key, n for y, expects the old file byte
    // for byte.
    const std::string header12B = "12B       a=  0.0   b=   0.0  s=270.0   d=  0.0   v= 8.0E-6m3";
    const Case cases[] = {
        {"saved", "yn12B{Enter}r{Enter}y", "12B.pmd",
         rewritten(header12B, {LINE_X, LINE_Y, LINE_Z})},
        {"not saved", "yn12B{Enter}r{Enter}n", "12A.pmd", editor_tests::specimen12A()},
        {"there and back", "yn12B{Enter}n12A{Enter}r{Enter}y", "12A.pmd",
         rewritten(editor_tests::HEADER_12A, {LINE_X, LINE_Y, LINE_Z})},
    };
    for (const Case& c : cases) {
        // Set again for each case because the state is shared by the loop.
        state.menuKey = "M";
        EXPECT_TRUE(edit("{Enter}" + c.keys)) << c.what;
        EXPECT_EQ(namesOnDisk(), std::vector<std::string>{c.file}) << c.what;
        EXPECT_EQ(session->driveC.bytes(c.file), c.bytes) << c.what;
        EXPECT_EQ(state.menuKey, "M") << c.what;
    }
}

TEST_F(SpecimenEditorSession, ACorrectedLabelIsTheDefaultOfTheNextMeasurement) {
    // Differs from the label typed below, so the later check proves that the correction replaced
    // it.
    state.currentStepLabel = "T650";
    // Enter takes 12A, Enter declines the first question, 2 picks the second line, and p with t150
    // gives the label, which is stored in upper case as T150.
    EXPECT_TRUE(edit("{Enter}{Enter}2{Enter}pt150{Enter}r{Enter}y"));
    EXPECT_EQ(session->driveC.bytes("12A.pmd"),
              rewritten(editor_tests::HEADER_12A,
                        {LINE_X,
                         "T150  0.00E+00  4.00E-06  0.00E+00  5.00E-01  90.0   0.0  90.0   0.0  "
                         "2.0 \r\n",
                         LINE_Z}));
    EXPECT_EQ(state.currentStepLabel, "T150");

    // The label question of the next measurement proposes it.
    HeadlessSession next("{Enter}");
    // A separate session with the same label variable stands for the next measurement.
    next.run([&](platform::Platform& p) { specimens::enterStepLabel(p, state.currentStepLabel); });
    EXPECT_EQ(next.row(1), "    Параметр чистки ( По умолчанию - T150 )");
}

TEST_F(SpecimenEditorSession, LeavingTheChooserEditsNothing) {
    state.menuKey = "M";
    EXPECT_TRUE(edit("q{Enter}"));
    // The editor's specimen line must not have appeared anywhere on the screen.
    EXPECT_EQ(session->rows(1, 25).find("Образец -"), std::string::npos);
    EXPECT_EQ(session->driveC.bytes("12A.pmd"), editor_tests::specimen12A());
    EXPECT_EQ(state.menuKey, "M");
}

TEST(SpecimenEditorProgram, AWholeRunRenamesAndCorrectsTheSpecimenDatedByTheClockOption) {
    testing_support::TemporaryFolder drive;
    testing_support::TemporaryFolder scripts;
    drive.put("12A.pmd", editor_tests::specimen12A());
    // E, the drive and path questions of the first visit, 12A, B 30 and 12B, save, quit.
    scripts.put("keys", "e{Enter}{Enter}{Enter}yb30{Enter}n12B{Enter}r{Enter}yq{Enter}");
    // Dumps go to the scripts folder, so the drive folder holds nothing but specimens when its
    // names are compared.
    const std::string command =
        std::string(JR4LAB_BINARY) + " --frontend headless --keys " +
        (scripts.path() / "keys").string() + " --dump-dir " + scripts.path().string() +
        " --drive C=" + drive.path().string() +
        " --clock 2026-12-22T09:30 --sound none --journal off >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // std::system returns a wait status; the exit code can be read from it only after a normal
    // exit.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(editor_tests::namesIn(drive), std::vector<std::string>{"12B.pmd"});
    // The 30 typed at B is written as b= -30.0, and lines X and Z change with the tilt while Y
    // stays as it was.
    EXPECT_EQ(drive.bytes("12B.pmd"),
              rewritten("12B       a=  0.0   b= -30.0  s=270.0   d=  0.0   v= 8.0E-6m3",
                        {editor_tests::LINE_X_TILTED, LINE_Y, editor_tests::LINE_Z_TILTED}));
}

}  // namespace

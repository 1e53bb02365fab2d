// The journal of readings beside the specimen files: what a measurement and a rewrite put in
// it, and a journal that cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "editor/edit_specimen.h"
#include "measure/measure_specimen.h"
#include "specimens/journal.h"
#include "support/headless_session.h"
#include "support/text_lines.h"

namespace {

using testing_support::HeadlessSession;
using testing_support::ReplayReadings;

// Drives the measuring and editing screens with scripted keys on a headless session and compares
// the journal file, line by line, with the JSON records expected. The measurement tests share a
// fixture that pairs a session, whose drive holds 12A, with a program state describing the same
// specimen; the rewrite test sets up both itself. Keys are consumed in order across the screens,
// so a script has to answer exactly the questions that come up. Expected times come from the
// session's clock, which agrees with the date in the header line.
constexpr std::string_view HEADER_12A =
    "SITE 7, 1997\r\n"
    "12A       a=  0.0   b=   0.0  s=-90.0   d=  0.0   v= 8.0E-6m3  12-22-2026 09:30\r\n"
    "PAL   Xc (Am2)  Yc (Am2)  Zc (Am2)  MAG(A/m)   Dg    Ig    Ds    Is   a95 \r\n";

// Positions 1 to 4, read as the replay gives them; position 2 read again as 3.1 and 1.1.
constexpr std::string_view READINGS =
    "2.0E-6 1.0E-6\n"
    "3.0E-6 1.0E-6\n"
    "2.2E-6 1.0E-6\n"
    "3.0E-6 1.0E-6\n"
    "3.1E-6 1.1E-6\n";

using testing_support::linesOf;

// Replayed gives the fixed READINGS, so records can be compared byte for byte. It holds five
// readings while two measurements take eight, so a test that measures twice uses Simulated and
// checks no values.
enum class ReadOut { Replayed, Simulated };

struct JournalledMeasurement {
    // The session is built in place from one of two constructors, before the body runs, because
    // the body already puts a file on its drive.
    explicit JournalledMeasurement(std::string_view keys, ReadOut readOut = ReadOut::Replayed)
        : session(readOut == ReadOut::Replayed
                      ? HeadlessSession(keys, ReplayReadings{READINGS}, true)
                      : HeadlessSession(keys, true)) {
        // The file starts with its three header lines only, so each written measurement adds one
        // line after them.
        session.driveC.put("12A.pmd", HEADER_12A);
        // Drive, path and specimen name together make C:\12A.pmd, the name the records give; in
        // JSON its backslash is doubled.
        state.workDrive = "C:";
        state.workPath = "\\";
        state.standardVolume = 8.0e-6f;
        state.listPosition = 1;
        // The same values as in the second line of HEADER_12A, so the state and the file on the
        // drive describe one specimen.
        state.specimen.header = {"12A", "SITE 7, 1997", 0, 0, -90, 0, 8.0e-6f};
        state.keepJournal = true;
        // Copied into the record as "instrument"; it also decides whether the status bytes are
        // kept, so a test may change it before run().
        state.instrumentKind = "replay";
        state.programVersion = "1.2.3";
    }
    void run() {
        session.run([this](platform::Platform& p) { measure::measureSpecimen(p, state); });
    }
    std::vector<std::string> journal() const {
        return linesOf(session.driveC.bytes(specimens::JOURNAL_NAME));
    }

    HeadlessSession session;
    shell::ProgramState state;
};

// Enter at the four positions and at the acceptance question.
const std::string MEASURED = "T650{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}";

// The reviewed record: the replay's readings (2.2E-6 is 2.2 times the range 1.0E-6 in single
// precision), the status byte of each address (247 is range code 1, 239 the digit 2, 231
// the digit 3), the line of the worked example in measurement_session_test.cpp.
const std::string MEASUREMENT_RECORD =
    "{\"record\":\"measurement\",\"time\":\"2026-12-22T09:30\",\"specimen\":\"12A\","
    "\"step\":\"T650\",\"positions\":["
    "{\"position\":1,\"first\":2e-06,\"second\":1e-06,"
    "\"status\":[247,255,255,239,255,255,247,255]},"
    "{\"position\":2,\"first\":3e-06,\"second\":1e-06,"
    "\"status\":[247,255,255,231,255,255,247,255]},"
    "{\"position\":3,\"first\":2.2000002e-06,\"second\":1e-06,"
    "\"status\":[247,255,239,239,255,255,247,255]},"
    "{\"position\":4,\"first\":3e-06,\"second\":1e-06,"
    "\"status\":[247,255,255,231,255,255,247,255]}],"
    "\"specimen_kind\":\"cubes\",\"standard_volume_m3\":8e-06,"
    "\"line\":\"T650  1.34E-05  1.91E-05  6.37E-06  3.02E+00  55.0  15.3  55.0  15.3  1.5 \","
    "\"instrument\":\"replay\",\"version\":\"1.2.3\"}";

// After MEASURED, Enter accepts the proposed writing and the next keys are the remark. The remark
// holds a quote and a backslash to check the JSON escaping.
TEST(MeasurementJournal, AnAcceptedMeasurementKeepsItsReadingsAndTheLineWritten) {
    JournalledMeasurement m(MEASURED + "{Enter}\"A\\B\"{Enter}");
    m.run();
    const std::vector<std::string> journal = m.journal();
    // The count is asserted first because the lines below index the vector; a short journal would
    // otherwise be read out of range.
    ASSERT_EQ(journal.size(), 2u) << m.session.rows(1, 25);
    EXPECT_EQ(journal[0], MEASUREMENT_RECORD);
    // The measurement record ends its line at a95, since it is made without the remark; this
    // second record holds the line as it went into the file, remark included.
    EXPECT_EQ(journal[1],
              "{\"record\":\"written\",\"time\":\"2026-12-22T09:30\",\"specimen\":\"12A\","
              "\"file\":\"C:\\\\12A.pmd\",\"line\":\"T650  1.34E-05  1.91E-05  6.37E-06  "
              "3.02E+00  55.0  15.3  55.0  15.3  1.5 \\\"A\\\\B\\\"\",\"version\":\"1.2.3\"}");
}

// The read-out is still the replay and only the kind in the state says "sim", so the missing
// status follows from that setting and not from the source of the readings. The n declines
// writing, which leaves one record and no "written" one.
TEST(MeasurementJournal, AMeasurementNotWrittenIsKeptAndTheSimulatorsBytesAreNot) {
    JournalledMeasurement m(MEASURED + "n");
    m.state.instrumentKind = "sim";  // bytes of its own making, not the instrument's
    m.run();
    const std::vector<std::string> journal = m.journal();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].find("\"status\""), std::string::npos) << journal[0];
    EXPECT_NE(journal[0].find("\"instrument\":\"sim\""), std::string::npos) << journal[0];
    EXPECT_EQ(m.session.driveC.bytes("12A.pmd"), HEADER_12A);
}

TEST(MeasurementJournal, AJournalThatCannotBeWrittenIsShownOnceAndStopsNothing) {
    // Two measurements on the simulated read-out, each written without a comment.
    JournalledMeasurement m(MEASURED + "{Enter}{Enter}{Snap}" + MEASURED + "{Enter}{Enter}",
                            ReadOut::Simulated);
    // A folder under the journal's name makes opening it as a file fail, while 12A.pmd on the same
    // drive can still be written.
    std::filesystem::create_directory(m.session.driveC.path() / specimens::JOURNAL_NAME);
    // Both measurements run inside one session.run so that the second goes on with the keys the
    // first left, and with the same state.
    m.session.run([&m](platform::Platform& p) {
        measure::measureSpecimen(p, m.state);
        measure::measureSpecimen(p, m.state);
    });
    // One beep for two measurements: the second meets the same folder but reports nothing more.
    EXPECT_EQ(m.session.sound.beeps, 1);
    ASSERT_EQ(m.session.snaps.size(), 1u);
    EXPECT_NE(m.session.snaps[0].find("         ФАЙЛ C:\\jr4lab-journal.jsonl НЕ ЗАПИСАН !!!\n"
                                      "         ДИСК ЗАЩИЩЕН ОТ ЗАПИСИ ИЛИ ПЕРЕПОЛНЕН\n"),
              std::string::npos)
        << m.session.snaps[0];
    EXPECT_EQ(m.state.specimen.lines.size(), 2u);
    // Three header lines and two measured lines make five, so neither line was lost to the failing
    // journal.
    EXPECT_EQ(linesOf(m.session.driveC.bytes("12A.pmd")).size(), 5u);
}

TEST(MeasurementJournal, ARewriteByTheEditorKeepsTheLinesBeforeAndAfter) {
    // Y to change a parameter, M and the new remark, R; 0 at the line table; Y to write.
    HeadlessSession session(
        "y"
        "mNEW{Enter}"
        "r"
        "0{Enter}"
        "{Enter}");
    session.driveC.put("12A.pmd", HEADER_12A);
    shell::ProgramState state;
    state.workDrive = "C:";
    state.workPath = "\\";
    state.keepJournal = true;
    state.programVersion = "1.2.3";
    state.specimen.header = {"12A", "SITE 7, 1997", 0, 0, -90, 0, 8.0e-6f};
    // Passed by reference to the editor; this test does not look at it afterwards.
    std::string stepLabel;
    session.run([&](platform::Platform& p) { editor::editSpecimen(p, state, stepLabel); });
    const std::vector<std::string> journal = linesOf(session.driveC.bytes(specimens::JOURNAL_NAME));
    ASSERT_EQ(journal.size(), 1u) << session.rows(1, 25);
    // Only the first line differs between "before" and "after". The specimen keeps its name, so
    // "file" and "file_before" are the same path.
    EXPECT_EQ(journal[0],
              "{\"record\":\"rewrite\",\"time\":\"2026-12-22T09:30\",\"specimen\":\"12A\","
              "\"file\":\"C:\\\\12A.pmd\",\"file_before\":\"C:\\\\12A.pmd\",\"before\":["
              "\"SITE 7, 1997\","
              "\"12A       a=  0.0   b=   0.0  s=-90.0   d=  0.0   v= 8.0E-6m3  12-22-2026 09:30\","
              "\"PAL   Xc (Am2)  Yc (Am2)  Zc (Am2)  MAG(A/m)   Dg    Ig    Ds    Is   a95 \"],"
              "\"after\":[\"NEW\","
              "\"12A       a=  0.0   b=   0.0  s=-90.0   d=  0.0   v= 8.0E-6m3  12-22-2026 09:30\","
              "\"PAL   Xc (Am2)  Yc (Am2)  Zc (Am2)  MAG(A/m)   Dg    Ig    Ds    Is   a95 \"],"
              "\"version\":\"1.2.3\"}");
}

}  // namespace

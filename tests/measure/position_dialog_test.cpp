// The position dialog driven by key scripts over replayed readings: every row of its state
// table, its screen, the tunes of the positions and readings that no real read-out gives.
#include <gtest/gtest.h>

#include <string>

#include "measure/position_dialog.h"
#include "platform/music.h"
#include "support/headless_session.h"

namespace {

using testing_support::HeadlessSession;
using testing_support::ReplayReadings;

// The worked example of the reduction: X read 2.0 and 2.2, Y 3.0 twice, Z 1.0 four times.
constexpr std::string_view FOUR_READINGS =
    "2.0E-6 1.0E-6\n"
    "3.0E-6 1.0E-6\n"
    "2.2E-6 1.0E-6\n"
    "3.0E-6 1.0E-6\n";

// What a reading is multiplied by to give the moment that is returned, with the standardVolume of
// 8.0e-6 that Dialog sets. It comes to about 6.366, so a reading of 2.0E-6 becomes 1.273e-5. The
// table of earlier lines goes the other way: a stored 1e-5 appears as 1.57E-06.
constexpr float MOMENT_PER_READING = 8.0e-6f * 795774.6875f;

const char* const PROMPT_ROWS =
    "       Для ввода измерения в другой позиции нажмите  <номер позиции>\n"
    "       Чтобы закончить измерение этого образца нажмите  <0>\n"
    "       Для выхода нажмите  <Esc>";

// Four rows, 20 to 23: the line that names the position, then the three fixed ones.
std::string promptFor(int p) {
    return "       Нажмите <ENTER> для ввода измерения в позиции  " + std::to_string(p) + "\n" +
           PROMPT_ROWS;
}

// The question fills rows 20 to 22. The newline at its end stands for row 23, which has to be
// empty, so remains of the longer prompt would be noticed.
std::string acceptanceWith(int defaultAnswer) {
    return "    Вас устраивают это измерение ?\n"
           "    0 - да ; другая цифра - позиция образца, которую хотите измерить заново\n"
           "    ( По умолчанию - " +
           std::to_string(defaultAnswer) + " )\n";
}

// The angles do not belong to the components: (1, 2, 3) points to 63.4 and not to 10. The dialog
// is expected to show stored values as they are, and a recomputation would change the row.
specimens::MeasurementLine storedLine(const char* label, const char* comment) {
    return {label, 1e-5f, 2e-5f, 3e-5f, 4.67f, 10, 20, 30, 40, 1.5f, comment};
}

// One run of the dialog for specimen 12A after T650, with the specimen's earlier lines.
struct Dialog {
    Dialog(std::string_view keys, std::string_view readings, std::int16_t positionCount = 4,
           std::size_t earlierLines = 2)
        : session(keys, ReplayReadings{readings}) {
        state.standardVolume = 8.0e-6f;
        state.positionCount = positionCount;
        state.specimen.header.name = "12A";
        state.specimen.header.remark = "SITE 7, 1997";
        const specimens::MeasurementLine lines[] = {
            storedLine("NRM ", ""), storedLine("T100", "<50%"), storedLine("T200", "GRAND a95")};
        // Takes the first lines of the three, so earlierLines must not exceed 3. With the default
        // of 2 the next step is number 3.
        state.specimen.lines.assign(lines, lines + earlierLines);
    }

    void run() {
        // The flag is true where the keys carry the dialog to its end by Esc or an accepted
        // answer. Scripts that stop earlier leave the screen as it stood at the last question, and
        // that is what most tests compare.
        ended = session.run([this](platform::Platform& p) {
            result = measure::measurePositions(p, state, "12A", "T650");
        });
    }

    // The positions whose table row shows a reading.
    std::string positionsShown(int N) const {
        std::string shown;
        for (int k = 1; k <= N; ++k) {
            // The table's titles are on row 10, so position k is on row 10 + k. A zero reading is
            // shown as dashes and counts as read; a position not yet measured has neither mark.
            const std::string row = session.row(10 + k);
            if (row.find("E-") != std::string::npos || row.find("------") != std::string::npos) {
                shown += std::to_string(k);
            }
        }
        return shown;
    }

    HeadlessSession session;
    shell::ProgramState state;
    measure::MeasurementResult result;
    bool ended = false;
};

// At the prompt a single key acts at once, while an answer to the acceptance question is ended
// with Enter. So in "{Enter}0{Enter}" the first Enter reads position 1, the 0 opens the question
// and the last Enter takes its default, 2, which leads back to the prompt for position 2.
TEST(PositionDialog, KeyScriptsWalkEveryRowOfTheStateTable) {
    struct Case {
        const char* row;
        const char* keys;
        std::string_view readings;
        bool ended;
        const char* shown;  // the positions read
        int prompt;         // the position prompted for at the end, 0 for the acceptance question
        int defaultAnswer;  // of the acceptance question
    };
    const Case cases[] = {
        {"prompt, 0: acceptance with the pending position", "{Enter}0", FOUR_READINGS, false, "1",
         0, 2},
        {"prompt, Esc: the end", "{Enter}{Esc}", FOUR_READINGS, true, "", 0, 0},
        {"prompt, digit: reading at it", "3", FOUR_READINGS, false, "3", 4, 0},
        {"prompt, Enter: reading at p", "{Enter}", FOUR_READINGS, false, "1", 2, 0},
        {"prompt, other keys: the prompt again", "x5 9{F1}{Up}", FOUR_READINGS, false, "", 1, 0},
        {"reading without result: the same position", "{Enter}", "0 0\n", false, "1", 1, 0},
        {"result, p < N: the next position", "{Enter}{Enter}", FOUR_READINGS, false, "12", 3, 0},
        {"result, p = N: acceptance with 0", "{Enter}{Enter}{Enter}{Enter}", FOUR_READINGS, false,
         "1234", 0, 0},
        {"acceptance, 0: the end", "{Enter}{Enter}{Enter}{Enter}{Enter}", FOUR_READINGS, true, "",
         0, 0},
        {"acceptance, 1 to N: the prompt, cleared", "{Enter}{Enter}{Enter}{Enter}3{Enter}",
         FOUR_READINGS, false, "1234", 3, 0},
        {"acceptance, Enter after 0: the pending position", "{Enter}0{Enter}", FOUR_READINGS, false,
         "1", 2, 0},
        {"acceptance, other: asked again with it", "{Enter}{Enter}{Enter}{Enter}9{Enter}",
         FOUR_READINGS, false, "1234", 0, 9},
    };
    for (const Case& c : cases) {
        Dialog dialog(c.keys, c.readings);
        dialog.run();
        EXPECT_EQ(dialog.ended, c.ended) << c.row;
        // The expected positions and question describe a dialog that is still waiting, so a
        // finished one is checked for its end alone.
        if (c.ended) {
            continue;
        }
        EXPECT_EQ(dialog.positionsShown(4), c.shown) << c.row;
        if (c.prompt != 0) {
            EXPECT_EQ(dialog.session.rows(20, 23), promptFor(c.prompt)) << c.row;
        } else {
            EXPECT_EQ(dialog.session.rows(20, 23), acceptanceWith(c.defaultAnswer)) << c.row;
        }
    }
}

TEST(PositionDialog, ReturnsTheLatestResultOrZeros) {
    struct Case {
        const char* what;
        const char* keys;
        std::string_view readings;
        float X, Y, Z;
        bool cleared;
    };
    const float m = MOMENT_PER_READING;
    // Odd positions measure X and Z, even ones Y and Z, and each component is the mean over the
    // positions read. Four positions give X = (2.0 + 2.2) / 2 = 2.1; a single reading at position
    // 1 leaves Y at 0. A repeated reading replaces the earlier one: in the last case 2.2 takes the
    // place of 9.0, where keeping both would spoil the mean. For the same reason a position read
    // again as zero brings the result back to zeros.
    const Case cases[] = {
        {"accepted after four positions", "{Enter}{Enter}{Enter}{Enter}{Enter}", FOUR_READINGS,
         2.1e-6f * m, 3.0e-6f * m, 1.0e-6f * m, false},
        {"Esc before any reading", "{Esc}", FOUR_READINGS, 0, 0, 0, true},
        {"Esc after one reading, no question", "{Enter}{Esc}", FOUR_READINGS, 2.0e-6f * m, 0,
         1.0e-6f * m, true},
        {"0 before any reading, then 0", "00{Enter}", FOUR_READINGS, 0, 0, 0, false},
        {"a position read again as zero", "{Enter}1{Esc}", "2.0E-6 1.0E-6\n0 0\n", 0, 0, 0, true},
        {"position 3 measured again", "{Enter}{Enter}{Enter}{Enter}3{Enter}{Enter}00{Enter}",
         "2.0E-6 1.0E-6\n3.0E-6 1.0E-6\n9.0E-6 1.0E-6\n3.0E-6 1.0E-6\n2.2E-6 1.0E-6\n", 2.1e-6f * m,
         3.0e-6f * m, 1.0e-6f * m, false},
    };
    for (const Case& c : cases) {
        Dialog dialog(c.keys, c.readings);
        dialog.run();
        ASSERT_TRUE(dialog.ended) << c.what;
        // The moments are around 1e-5, so this allows an error of about one part in 100,000.
        EXPECT_NEAR(dialog.result.X, c.X, 1e-10) << c.what;
        EXPECT_NEAR(dialog.result.Y, c.Y, 1e-10) << c.what;
        EXPECT_NEAR(dialog.result.Z, c.Z, 1e-10) << c.what;
        // Twenty-five empty rows are joined by 24 newlines. Esc clears the screen, while an
        // accepted result stays on it.
        EXPECT_EQ(dialog.session.rows(1, 25) == std::string(24, '\n'), c.cleared) << c.what;
    }
}

TEST(PositionDialog, TheScreenAfterFourPositions) {
    // The 3 reads position 3 directly, just as Enter would have done there, and the last Enter
    // reads position 4.
    Dialog dialog("{Enter}{Enter}3{Enter}", FOUR_READINGS);
    dialog.run();
    // Two lines are stored, so the new step is number 3 and one of the three places for earlier
    // lines is marked as missing. The result row shows mean readings, not moments: X 2.10E-06, Y
    // 3.00E-06 and Z 1.00E-06. Their length of 3.796e-6 times 795774.6875 gives the magnitude
    // 3.02, and atan2(3.0, 2.1) gives 55.0 degrees.
    EXPECT_EQ(dialog.session.rows(1, 23),
              "       SITE 7, 1997\n"
              "       Образец - 12A    Параметр чистки - T650    Номер точки - 3\n"
              "      АзМ=  0.0   <М=  0.0   АзТ=  0.0   <Т=  0.0   Объем= 8.0 cм.куб.\n"
              "       Предыдущие измерения образца :\n"
              "   T   A95  Mag(A/m)       X          Y          Z        Dg    Ig     Ds    Is\n"
              "    ОТСУТСТВУЕТ\n"
              "  RM   1.5  4.67E+00   1.57E-06   3.14E-06   4.71E-06   10.0  20.0   30.0  40.0\n"
              "  100  1.5  4.67E+00   1.57E-06   3.14E-06   4.71E-06   10.0  20.0   30.0  40.0\n"
              "           ╔═════╦═════════════╦═════════════╦═════════════╗\n"
              "           ║ Поз.║     X       ║      Y      ║      Z      ║    T   Комментарий\n"
              "           ║  1: ║  2.000E-06  ║    ------   ║  1.000E-06  ║     ОТСУТСТВУЕТ\n"
              "           ║  2: ║    ------   ║  3.000E-06  ║  1.000E-06  ║   RM   -----\n"
              "           ║  3: ║  2.200E-06  ║    ------   ║  1.000E-06  ║   100  <50%\n"
              "           ║  4: ║    ------   ║  3.000E-06  ║  1.000E-06  ║\n"
              "           ╚═════╩═════════════╩═════════════╩═════════════╝\n"
              "  650  1.5  3.02E+00   2.10E-06   3.00E-06   1.00E-06   55.0  15.3   55.0  15.3\n"
              "\n"
              "\n"
              "\n" +
                  acceptanceWith(0));
    const testing_support::HeadlessSession& s = dialog.session;
    // One hexadecimal digit for each column. On this row the d falls on the three values, 12A,
    // T650 and 3, and the captions around them are 9.
    EXPECT_EQ(s.colours(2), "77779999999999999ddd9999999999999999999999dddd999999999999999999d");
    EXPECT_EQ(s.colours(5), "7779777" + std::string(72, '9'));
    EXPECT_EQ(s.colours(6), "7777eeeeeeeeeee");
    EXPECT_EQ(s.colours(7), "77ddd" + std::string(5, 'e') + std::string(11, 'd') +
                                std::string(34, 'f') + std::string(13, 'e') + std::string(11, 'd'));
    EXPECT_EQ(s.colours(10),
              "aaaaaaaaaaaaaeeeeaaaaaaeaaaaaaaaaaaaaaeaaaaaaaaaaaaaeaaaaaaa7777977799999999999");
    EXPECT_EQ(s.colours(11),
              "aaaaaaaaaaaaeeeeaaabbbbbbbbbbaaaabbbbbbbbbbbbaabbbbbbbbbbaaa77777eeeeeeeeeee");
    EXPECT_EQ(s.colours(12),
              "aaaaaaaaaaaaeeeeaaabbbbbbbbbbbbaabbbbbbbbbbaaaabbbbbbbbbbaaa777ddd77ddddd");
    // The new result has the same columns and colours as an earlier line, so both rows have to
    // change together.
    EXPECT_EQ(s.colours(16), s.colours(7));
    EXPECT_EQ(s.colours(21).substr(0, 13), "7777f6666666f");
}

// The three places are filled from the bottom: the newest line is the last, and the missing ones
// stand above it. With no lines at all a single plural notice replaces the three separate ones.
TEST(PositionDialog, TheEarlierLinesThatAreMissing) {
    struct Case {
        std::size_t lines;
        const char* rows5To8;
        const char* sideEntries;  // rows 11 to 13, from column 61
    };
    const Case cases[] = {
        {0,
         "       A95  Mag(A/m)       X          Y          Z        Dg    Ig     Ds    Is\n"
         "    ОТСУТСТВУЮТ\n\n",
         "     ОТСУТСТВУЮТ\n\n"},
        {1,
         "   N   A95  Mag(A/m)       X          Y          Z        Dg    Ig     Ds    Is\n"
         "    ОТСУТСТВУЕТ\n"
         "    ОТСУТСТВУЕТ\n"
         "  RM   1.5  4.67E+00   1.57E-06   3.14E-06   4.71E-06   10.0  20.0   30.0  40.0",
         "     ОТСУТСТВУЕТ\n     ОТСУТСТВУЕТ\n   RM   -----"},
        {3,
         "   T   A95  Mag(A/m)       X          Y          Z        Dg    Ig     Ds    Is\n"
         "  RM   1.5  4.67E+00   1.57E-06   3.14E-06   4.71E-06   10.0  20.0   30.0  40.0\n"
         "  100  1.5  4.67E+00   1.57E-06   3.14E-06   4.71E-06   10.0  20.0   30.0  40.0\n"
         "  200  1.5  4.67E+00   1.57E-06   3.14E-06   4.71E-06   10.0  20.0   30.0  40.0",
         "   RM   -----\n   100  <50%\n   200  GRAND a95"},
    };
    for (const Case& c : cases) {
        Dialog dialog("", FOUR_READINGS, 4, c.lines);
        dialog.run();
        EXPECT_EQ(dialog.session.rows(5, 8), c.rows5To8) << c.lines;
        std::string side;
        for (int row = 11; row <= 13; ++row) {
            std::string text = dialog.session.row(row);
            // The table's frame takes the first 60 columns, all of them 3-byte characters or
            // ASCII: cut after its last "║".
            side += text.substr(text.rfind("║") + std::string("║").size());
            side += row < 13 ? "\n" : "";
        }
        EXPECT_EQ(side, c.sideEntries) << c.lines;
        // The heading carries the first letter of the newest label and the rows show the label
        // without it, so NRM appears as N above RM and T200 as T above 200.
        const char* letter = c.lines == 0 ? " " : c.lines == 1 ? "N" : "T";
        EXPECT_TRUE(
            dialog.session.row(10).ends_with(std::string("║    ") + letter + "   Комментарий"))
            << c.lines;
    }
}

// Whatever number of positions is configured, the table and the result row end above the
// prompts.
TEST(PositionDialog, TheTableAndTheResultNeverReachThePrompts) {
    struct Case {
        std::int16_t positionCount;
        int N;  // positions measured
    };
    // Counts from 1 to 6 are used as they are. Zero and negative counts give 4 positions, and
    // counts above 6 give 6, up to 32767, the highest a 16-bit value can hold.
    const Case cases[] = {{1, 1}, {2, 2}, {3, 3},  {4, 4}, {5, 5},
                          {6, 6}, {0, 4}, {-3, 4}, {7, 6}, {32767, 6}};
    const std::string enough = std::string(6, '\n');
    for (const Case& c : cases) {
        // One Enter for each position takes the dialog through all N and on to the acceptance
        // question. If the dialog used another number, the screen would end on the prompt or on a
        // different table.
        std::string keys;
        for (int k = 0; k < c.N; ++k) {
            keys += "{Enter}";
        }
        Dialog dialog(keys,
                      "1.0E-6 2.0E-6\n2.0E-6 3.0E-6\n1.0E-6 2.0E-6\n2.0E-6 3.0E-6\n"
                      "1.0E-6 2.0E-6\n2.0E-6 3.0E-6\n",
                      c.positionCount);
        dialog.run();
        EXPECT_EQ(dialog.positionsShown(c.N), std::string("123456").substr(0, c.N))
            << c.positionCount;
        // The frame closes on row 11 + N and the result follows below it. With six positions these
        // are rows 17 and 18, which leaves row 19 empty above the question on row 20.
        EXPECT_TRUE(dialog.session.row(11 + c.N).starts_with("           ╚")) << c.positionCount;
        EXPECT_TRUE(dialog.session.row(12 + c.N).starts_with("  650 ")) << c.positionCount;
        EXPECT_EQ(dialog.session.rows(20, 23), acceptanceWith(0)) << c.positionCount;
        // The rows between the result and the question have to stay empty for each number of
        // positions.
        for (int row = 13 + c.N; row < 20; ++row) {
            EXPECT_EQ(dialog.session.row(row), "") << c.positionCount << " row " << row;
        }
    }
}

// The texts are parsed in the order given and with one MusicState, so a list has to be written in
// the order of playing.
std::vector<platform::Tune> tunesOf(std::initializer_list<std::string_view> texts) {
    platform::MusicState music;
    std::vector<platform::Tune> tunes;
    for (std::string_view text : texts) {
        tunes.push_back(platform::parseMusic(text, music));
    }
    return tunes;
}

// The tune belongs to the position, not to the number of readings taken: position 1 read twice
// sounds C twice. The last position has the closing tune instead of a note, so position 4 closes a
// run of four but sounds G in a run of six.
TEST(PositionDialog, ATuneMarksEachPositionWhenMusicIsOn) {
    const char* closing = "MB L16 O2 F O3 C L8 F";
    struct Case {
        std::int16_t positionCount;
        std::int16_t musicOn;
        const char* keys;
        std::string_view readings;
        std::vector<platform::Tune> tunes;
    };
    const std::string_view six =
        "1.0E-6 2.0E-6\n2.0E-6 3.0E-6\n1.0E-6 2.0E-6\n"
        "2.0E-6 3.0E-6\n1.0E-6 2.0E-6\n2.0E-6 3.0E-6\n";
    // Both -1 and 1 turn the music on and 0 turns it off, so any test of the flag has to be for
    // zero and not for one particular value.
    const Case cases[] = {
        {4, -1, "{Enter}{Enter}{Enter}{Enter}", six,
         tunesOf({"MB L8 O2 C", "MB L8 O2 D", "MB L8 O2 E", closing})},
        {6, -1, "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}", six,
         tunesOf({"MB L8 O2 C", "MB L8 O2 D", "MB L8 O2 E", "MB L8 O2 G", "MB L8 O2 A", closing})},
        // A position measured again sounds again; a reading without a result sounds too.
        {4, 1, "{Enter}1{Enter}", "0 0\n1.0E-6 2.0E-6\n2.0E-6 3.0E-6\n",
         tunesOf({"MB L8 O2 C", "MB L8 O2 C", "MB L8 O2 D"})},
        {4, 0, "{Enter}{Enter}{Enter}{Enter}", six, {}},
        {6, 0, "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}", six, {}},
    };
    for (const Case& c : cases) {
        Dialog dialog(c.keys, c.readings, c.positionCount);
        dialog.state.musicOn = c.musicOn;
        dialog.run();
        // The whole list is compared, so an extra, missing or misplaced tune fails as well as a
        // wrong note.
        EXPECT_EQ(dialog.session.sound.tunes, c.tunes) << c.positionCount << " " << c.keys;
        for (const platform::Tune& tune : dialog.session.sound.tunes) {
            EXPECT_TRUE(tune.background);
        }
    }
}

// Status bytes that no working read-out shows: every code 0 (0xFF), range codes 31 and 7 and
// 25 with digit codes above 9, and digit codes above 9 on a proper range. The dialog reads them
// all without stopping; collections that sum to zero give no result, and the rows stay in their
// places.
TEST(PositionDialog, ReadingsThatNoReadOutGivesKeepTheScreenInShape) {
    // Seven Enters for six readings. The first three readings give no result and keep the dialog
    // at position 1, the fourth moves it to 2 and the next ones to 3 and 4. The last Enter reads
    // position 4 after the script's readings are used up.
    Dialog dialog("{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}",
                  "raw 0xFF 0xFF 0xFF 0xFF 0xFF 0xFF 0xFF 0xFF\n"  // position 1: all zero
                  "raw 0x07 0xF7 0xF7 0xF7 0xF7 0xF7 0xF7 0xF7\n"  // 1 again: range 31
                  "raw 0xC7 0x07 0x07 0x07 0x07 0x07 0x07 0xFF\n"  // 1 again: range 7, digits 31
                  "raw 0xF7 0x07 0x07 0x07 0x07 0x07 0x07 0xE7\n"  // 1: range 1, digits 31, signs 3
                  "raw 0xD7 0xAF 0x57 0x07 0xFF 0xFF 0x87 0xFF\n"  // 2: digits 10 21 31 and 0 0 15
                  "raw 0x37 0x07 0x07 0x07 0x07 0x07 0x07 0x07\n",  // 3: range 25, flags 31
                  4, 3);
    dialog.run();
    const testing_support::HeadlessSession& s = dialog.session;
    // Position 1 shows 0.31 + 3.1 + 31 = 34.41 times 1e-6, negated by signs 3. Position 2 has
    // range 5: 0.10 + 2.1 + 31 = 33.2 times 1e-10 for Y and 15 times 1e-10 for Z. Range 25 has no
    // factor, so position 3 shows dashes.
    EXPECT_EQ(s.rows(11, 14),
              "           ║  1: ║ -3.441E-05  ║    ------   ║ -3.441E-05  ║   RM   -----\n"
              "           ║  2: ║    ------   ║  3.320E-09  ║  1.500E-09  ║   100  <50%\n"
              "           ║  3: ║    ------   ║    ------   ║    ------   ║   200  GRAND a95\n"
              "           ║  4: ║    ------   ║    ------   ║    ------   ║");
    // Positions read as zero count in the means. X is -3.441E-05 / 2 over positions 1 and 3, and Z
    // is the sum of all four divided by 4, or -8.60E-06. Leaving the zeros out would double X.
    EXPECT_EQ(s.row(16),
              "  650 49.8  1.53E+01  -1.72E-05   1.66E-09  -8.60E-06  180.0 -26.6  180.0 -26.6");
    EXPECT_EQ(s.rows(17, 19), "\n\n");
    EXPECT_EQ(s.rows(20, 23), acceptanceWith(0));
}

// Values from a file that no template of the screen holds are cut at the end of their row
// instead of running into the rows below.
TEST(PositionDialog, StoredValuesTooWideForTheirFieldsStayOnTheirRow) {
    // No keys are given, so the screen is examined at the first prompt, before any reading. The
    // stored lines are replaced after construction, hence the 0 earlier lines.
    Dialog dialog("", FOUR_READINGS, 4, 0);
    specimens::MeasurementLine wide{"T700",
                                    1e30f,
                                    -1e30f,
                                    1e30f,
                                    1e37f,
                                    -1e30f,
                                    -1e30f,
                                    1e30f,
                                    1e30f,
                                    9999,
                                    "A COMMENT LONGER THAN ITS ROOM"};
    dialog.state.specimen.lines = {wide, wide, wide};
    dialog.state.specimen.header.remark = std::string(200, 'R');
    dialog.state.specimen.header.a = 1e30f;
    dialog.state.specimen.header.v = 1e30f;
    dialog.run();
    const testing_support::HeadlessSession& s = dialog.session;
    // Seven blanks and 73 letters fill the 80 columns; the other 127 letters are dropped. The
    // checks below show that the following rows kept their places.
    EXPECT_EQ(s.row(1), "       " + std::string(73, 'R'));
    EXPECT_TRUE(s.row(2).starts_with("       Образец - 12A"));
    EXPECT_TRUE(s.row(4).starts_with("       Предыдущие"));
    EXPECT_TRUE(s.row(5).starts_with("   T   A95"));
    for (int row = 6; row <= 8; ++row) {
        // The % marks a number wider than its field, as PRINT USING does in BASIC. It pushes the
        // rest of the row to the right, and what passes column 80 is cut.
        EXPECT_TRUE(s.row(row).starts_with("  700 %9999.0")) << s.row(row);
    }
    EXPECT_TRUE(s.row(9).starts_with("           ╔═"));
    // The frame takes 60 columns and the label with its blanks 8, so 12 characters of the comment
    // are left.
    EXPECT_TRUE(s.row(11).ends_with("   700  A COMMENT LO"));
}

}  // namespace

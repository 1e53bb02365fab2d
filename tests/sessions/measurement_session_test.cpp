// The M key from the main menu: the typical measurement of a specimen from the menu to the
// line in its file, the cubes-or-cores question, the result screen, the menu's next proposal
// and a file that cannot be written.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "measure/measure_specimen.h"
#include "measure/specimen_kind.h"
#include "menu/main_menu.h"
#include "platform/headless/script_keyboard.h"
#include "specimens/pmd_layout.h"
#include "support/headless_session.h"

namespace {

using testing_support::HeadlessSession;
using testing_support::ReplayReadings;

// Default orientation, so that the three directions of a result are those of its components.
constexpr std::string_view HEADER_12A =
    "SITE 7, 1997\r\n"
    "12A       a=  0.0   b=   0.0  s=-90.0   d=  0.0   v= 8.0E-6m3  12-22-2026 09:30\r\n"
    "PAL   Xc (Am2)  Yc (Am2)  Zc (Am2)  MAG(A/m)   Dg    Ig    Ds    Is   a95 \r\n";

// The worked example of the reduction: X read 2.0 and 2.2, Y 3.0 twice, Z 1.0 four times, in
// units of 1.0E-6. With a cube, X = 1.3369E-5, Y = 1.9099E-5, Z = 6.3662E-6 A·m², M = 2.4166E-5,
// MAG = M / 8 cm³ = 3.02 A/m, declination atan(Y / X) = 55.0, inclination 15.3, a95 1.51.
constexpr std::string_view FOUR_READINGS =
    "2.0E-6 1.0E-6\n"
    "3.0E-6 1.0E-6\n"
    "2.2E-6 1.0E-6\n"
    "3.0E-6 1.0E-6\n";
// The values of the worked example as rounded for the file: 1.3369E-5 becomes 1.34E-05, 2.4166E-5
// / 8.0E-6 = 3.0208 becomes 3.02E+00, and 1.51 becomes 1.5. The blank before the line end
// separates the comment, so tests with a comment cut off the last two characters and add theirs
// there.
constexpr std::string_view T650_LINE =
    "T650  1.34E-05  1.91E-05  6.37E-06  3.02E+00  55.0  15.3  55.0  15.3  1.5 \r\n";

// Enter at the four positions and at the acceptance question.
constexpr std::string_view FOUR_POSITIONS = "{Enter}{Enter}{Enter}{Enter}{Enter}";

// Looks for the part anywhere in the text, across line breaks as well, so a part that spans
// several rows also checks that they follow each other directly.
bool holds(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// pmdDataLine gives the line without its end; the file needs CR LF.
std::string lineText(const specimens::MeasurementLine& line) {
    return specimens::pmdDataLine(line) + "\r\n";
}

// The number k sets the label, T100 for 0, T110 for 1, T290 for 19, so that each line can be told
// apart on the screen. MAG is free because the warning about the next measurement depends on it;
// the other values are fillers.
specimens::MeasurementLine earlierLine(int k, float MAG) {
    return {"T" + std::to_string(100 + 10 * k), 1e-5f, 1e-5f, 1e-5f, MAG, 45, 35, 45, 35, 1.0f, ""};
}

// The specimen 12A with its earlier lines, in the file and in memory.
std::string fileWith(const std::vector<specimens::MeasurementLine>& lines) {
    // Starts with the three header lines, so the file has three line ends more than it has
    // measurements.
    std::string text(HEADER_12A);
    for (const auto& line : lines) {
        text += lineText(line);
    }
    return text;
}

// The script ends in a snap while the program still waits for a key, hence the false from
// runProgram. The seven snaps are numbered from 0 in the order of the script, so a snap added in
// between shifts the checks after it.
TEST(MeasurementSession, TheTypicalMeasurementAppendsExactlyItsLine) {
    HeadlessSession session(
        "{Enter}"                       // 1. M, the default of the menu
        "{Snap}{Enter}"                 // 2. cubes
        "{Enter}{Enter}"                // 3. drive C, path \ ; the list is shown
        "{Snap}{Enter}"                 // 4. the chooser proposes 12A
        "{Snap}T650{Enter}"             // 5. the step
        "{Enter}{Enter}{Enter}{Enter}"  // 6. four positions
        "{Snap}{Enter}"                 // 7. accepted with 0
        "{Snap}{Enter}"                 // 8. write it
        "{Enter}"                       //    without a comment of its own
        "{Snap}{Enter}"                 // 9. M again: the next specimen is proposed
        "{Snap}",
        ReplayReadings{FOUR_READINGS}, true);
    session.driveC.put("12A.pmd", HEADER_12A);
    // A second file gives the chooser something to propose after 12A, and shows that the line goes
    // to the chosen specimen alone.
    session.driveC.put("12B.pmd", HEADER_12A);
    EXPECT_FALSE(session.runProgram());

    // The whole file is compared, so a changed header or a second copy of the line would fail as
    // well.
    EXPECT_EQ(session.driveC.bytes("12A.pmd"), std::string(HEADER_12A) + std::string(T650_LINE));
    EXPECT_EQ(session.driveC.bytes("12B.pmd"), HEADER_12A);

    ASSERT_EQ(session.snaps.size(), 7u);
    EXPECT_NE(session.snaps[0].find(
                  "    Введите нужную операцию - первую выделенную букву ( По умолчанию - M )\n"
                  "\n"
                  "    Какие образцы Вы будете измерять ? 1 - кубики, 2 - керны\n"
                  "    ( По умолчанию =  1 )"),
              std::string::npos);
    // The proposal joins the position in the list and the name: 1.12A is the first file, and 2.12B
    // the second one further down.
    EXPECT_NE(session.snaps[1].find("    Номер следующего образца  -   1.12A\n"
                                    "    Номер образца ( По умолчанию - N )"),
              std::string::npos);
    EXPECT_NE(session.snaps[2].find("    Номер образца ( По умолчанию - N )\n"
                                    "\n"
                                    "    ИЗМЕРЕНИЕ ОБРАЗЦА    1.12A    Предыдущее измерение - "
                                    "отсутствует\n"
                                    "    Параметр чистки ( По умолчанию -  )"),
              std::string::npos);
    // The step is shown without its T, and X as 2.10E-06, the mean of the two readings 2.0 and
    // 2.2. These are means of the readings, while the file holds the moments computed from them.
    EXPECT_NE(
        session.snaps[3].find(
            "  650  1.5  3.02E+00   2.10E-06   3.00E-06   1.00E-06   55.0  15.3   55.0  15.3\n"
            "\n\n\n"
            "    Вас устраивают это измерение ?"),
        std::string::npos);
    // Compared as a whole: nine line breaks before the question and fifteen after it make the 25
    // rows of the screen, so anything left over from the previous screen would show.
    EXPECT_EQ(session.snaps[4],
              "\n\n\n"
              "    Образец -  1.12A     Ремарка - SITE 7, 1997\n"
              "     АзМ=  0.0   <М=  0.0   АзТ=  0.0   <Т=  0.0   Объем= 8.0 cм.куб.\n"
              "   PAL  ║  MAG[A/m]  ║   Dg  [°]  Ig   ║   Ds  [°]  Is   ║  р95 ║ COMMENT\n"
              "  T650  ║  3.02E+00  ║   55.0    15.3  ║   55.0    15.3  ║  1.5 ║\n"
              "\n"
              "\n"
              "    Записать это измерение [Y/N] ? ( По умолчанию - Y )" +
                  std::string(15, '\n'));
    // The empty comment is followed directly by the menu, with M proposed again, since the
    // specimen has one line.
    EXPECT_TRUE(holds(session.snaps[5],
                      "    Коментарий ? ( По умолчанию -  )\n"
                      "\n"
                      "    M-измерение, Z-диагр., S-стереогр., E-редактор, "
                      "D-директорий,\n"
                      "    C-конфигурация, ?-информация,  F-создание файлов, "
                      "Q-выход\n"
                      "\n"
                      "    Введите нужную операцию - первую выделенную букву "
                      "( По умолчанию - M )"));
    // No cubes-or-cores question and no directory dialogue the second time.
    EXPECT_TRUE(session.snaps[6].starts_with("\n                   С П И С О К    Ф А Й Л О В"));
    EXPECT_FALSE(holds(session.snaps[6], "Какие образцы"));
    EXPECT_NE(session.snaps[6].find("    Номер предыдущего образца -   1.12A\n"
                                    "    Номер следующего образца  -   2.12B\n"),
              std::string::npos);
}

TEST(MeasurementSession, CubesOrCores) {
    struct Case {
        const char* keys;
        float volume;
        int questions;  // how often the volume was asked for
    };
    // An empty answer takes the default 1. The answers 0, 3 and x are refused and the question
    // comes again; 1.5 is accepted and gives the volume of cores.
    const Case cases[] = {
        {"{Enter}", 8.0e-6f, 1},
        {"1{Enter}", 8.0e-6f, 1},
        {"2{Enter}", 11.2e-6f, 1},
        {"1.5{Enter}", 11.2e-6f, 1},
        {"0{Enter}3{Enter}2{Enter}", 11.2e-6f, 3},
        {"x{Enter}1{Enter}", 8.0e-6f, 2},
    };
    for (const Case& c : cases) {
        HeadlessSession session(c.keys);
        float volume = 0;
        EXPECT_TRUE(session.run([&](platform::Platform& p) {
            volume = measure::askSpecimenKind(p);
        })) << c.keys;
        // Exact comparison of floats is right here: the volume is a constant handed through, not a
        // computed value.
        EXPECT_EQ(volume, c.volume) << c.keys;
        EXPECT_EQ(session.row(2), "    Какие образцы Вы будете измерять ? 1 - кубики, 2 - керны");
        // One digit for each column of the 60 characters: 38 in colour 6, then the five of " 1 - "
        // in d, the seven of the first word in 6, the five of " 2 - " in d and the last word in 6.
        EXPECT_EQ(session.colours(2), std::string(38, '6') + "ddddd6666666ddddd66666") << c.keys;
        // Each refused answer leaves its prompt standing and the next one appears a row lower,
        // from row 3 on. With three questions rows 3 to 5 are filled, and the blank row 6 shows
        // that there was no fourth.
        for (int k = 0; k < c.questions; ++k) {
            EXPECT_TRUE(session.row(3 + k).starts_with("    ( По умолчанию = ")) << c.keys;
        }
        EXPECT_EQ(session.row(3 + c.questions), "") << c.keys;
    }
}

// The first M is answered with cores and its chooser is left with Q; the second M runs out of keys
// at the chooser. No file is put on the drive, so the list is replaced by the message that none
// was found.
TEST(MeasurementSession, OnlyTheFirstMAsksForCubesOrCores) {
    HeadlessSession session("m{Snap}2{Enter}Q{Enter}m{Snap}", true);
    // The standard volume is left as the state starts with it, which is what makes the first M
    // ask. The other tests set it to pass over the question.
    shell::ProgramState state;
    state.workDrive = "C:";
    state.workPath = "\\";
    EXPECT_FALSE(session.run([&](platform::Platform& p) {
        // Each pass handles one menu choice, and the state carries the volume over to the next
        // one.
        while (menu::runMenuPass(p, state)) {
        }
    }));
    // Still the volume of cores after the second M.
    EXPECT_EQ(state.standardVolume, 11.2e-6f);
    ASSERT_EQ(session.snaps.size(), 2u);
    EXPECT_NE(session.snaps[0].find("( По умолчанию - M )\n"
                                    "\n"
                                    "    Какие образцы Вы будете измерять ? 1 - кубики, 2 - керны\n"
                                    "    ( По умолчанию =  1 )"),
              std::string::npos);
    // The second M: straight to the list and the chooser.
    EXPECT_TRUE(session.snaps[1].starts_with(
        "\n       ФАЙЛОВ ТИПА (.pmd) В УКАЗАННОМ ДИРЕКТОРИИ НЕ ОБНАРУЖЕНО"));
    EXPECT_FALSE(holds(session.snaps[1], "Какие образцы"));
}

// The menu's next proposal after M: Z once the current specimen has more than two lines, also
// when the chooser was left or the line was not written; M otherwise.
TEST(MeasurementSession, TheMenuProposesZFromTheThirdLineOn) {
    // Memory and file are counted apart because a measurement refused at the last question stays
    // in memory but does not reach the file.
    struct Case {
        const char* what;
        std::size_t earlierLines;
        std::string keys;  // after the chooser's Enter
        const char* menuKey;
        std::size_t linesInMemory;
        std::size_t linesInFile;
    };
    const std::string measured = "T650{Enter}" + std::string(FOUR_POSITIONS);
    // The limit lies between two and three lines in memory. With two earlier lines, N at the end
    // gives three in memory and Z, though the file still has two; Esc during the measurement
    // leaves two and M.
    const Case cases[] = {
        {"second line written", 1, measured + "{Enter}{Enter}", "M", 2, 2},
        {"third line written", 2, measured + "{Enter}{Enter}", "Z", 3, 3},
        {"third line not written", 2, measured + "N", "Z", 3, 2},
        {"left with Esc", 2, "T650{Enter}{Esc}", "M", 2, 2},
        {"first line written", 0, measured + "{Enter}{Enter}", "M", 1, 1},
    };
    for (const Case& c : cases) {
        // The first Enter takes M, the default of the menu, and the second takes the proposed
        // specimen 12A.
        HeadlessSession session("{Enter}{Enter}" + c.keys, ReplayReadings{FOUR_READINGS});
        std::vector<specimens::MeasurementLine> lines;
        for (std::size_t k = 0; k < c.earlierLines; ++k) {
            lines.push_back(earlierLine(static_cast<int>(k), 3.0f));
        }
        session.driveC.put("12A.pmd", fileWith(lines));
        shell::ProgramState state;
        state.workDrive = "C:";
        state.workPath = "\\";
        state.standardVolume = 8.0e-6f;
        EXPECT_TRUE(session.run([&](platform::Platform& p) { menu::runMenuPass(p, state); }))
            << c.what;
        EXPECT_EQ(state.menuKey, c.menuKey) << c.what;
        EXPECT_EQ(state.specimen.lines.size(), c.linesInMemory) << c.what;
        std::string file = session.driveC.bytes("12A.pmd");
        // Every line ends in one LF, so the count is the three header lines plus the measurements.
        EXPECT_EQ(static_cast<std::size_t>(std::count(file.begin(), file.end(), '\n')),
                  3 + c.linesInFile)
            << c.what;
    }
}

// No file is on the drive and Q leaves the chooser, so the proposal can come from nothing but the
// lines already in memory. The counts 2 and 3 lie on the two sides of the limit.
TEST(MeasurementSession, TheChooserLeftProposesByTheSpecimenInMemory) {
    for (std::size_t lines : {0u, 2u, 3u}) {
        HeadlessSession session("{Enter}Q{Enter}");
        shell::ProgramState state;
        state.workDrive = "C:";
        state.workPath = "\\";
        state.standardVolume = 8.0e-6f;
        state.specimen.lines.assign(lines, earlierLine(0, 1.0f));
        EXPECT_TRUE(session.run([&](platform::Platform& p) { menu::runMenuPass(p, state); }));
        EXPECT_EQ(state.menuKey, lines > 2 ? "Z" : "M") << lines;
    }
}

// Measuring the current specimen directly, as the menu does after the chooser.
struct Measurement {
    // The earlier lines all get the same MAG, which the new 3.02 A/m is compared with: 3.0 by
    // default, close enough that no warning appears.
    Measurement(std::string_view keys, std::size_t earlierLines, float earlierMAG = 3.0f)
        : session(keys, ReplayReadings{FOUR_READINGS}, true) {
        state.workDrive = "C:";
        state.workPath = "\\";
        state.standardVolume = 8.0e-6f;
        // Appears before the name on the result screen, as 3.12A.
        state.listPosition = 3;
        state.specimen.header.name = "12A";
        state.specimen.header.remark = "SITE 7, 1997";
        for (std::size_t k = 0; k < earlierLines; ++k) {
            state.specimen.lines.push_back(earlierLine(static_cast<int>(k), earlierMAG));
        }
        // File and memory start with the same lines, and the text is kept so that a test can show
        // that nothing was written or what was added.
        file = fileWith(state.specimen.lines);
        session.driveC.put("12A.pmd", file);
    }

    // False when the keys run out while a question still waits, true when measureSpecimen has
    // returned.
    bool run() {
        return session.run([this](platform::Platform& p) { measure::measureSpecimen(p, state); });
    }

    HeadlessSession session;
    shell::ProgramState state;
    std::string file;  // as it was before
};

// Three blank rows, two rows on the specimen and the column titles leave rows 7 to 21 for fifteen
// earlier lines, row 22 for the new one and row 25 for the question. A sixteenth earlier line
// would not fit.
TEST(MeasurementSession, TheResultScreenShowsFifteenEarlierLinesAndTheNewOne) {
    Measurement m("T650{Enter}" + std::string(FOUR_POSITIONS) + "{Snap}", 20);
    EXPECT_FALSE(m.run());
    ASSERT_EQ(m.session.snaps.size(), 1u);
    std::string expected =
        "\n\n\n"
        "    Образец -  3.12A     Ремарка - SITE 7, 1997\n"
        "     АзМ=  0.0   <М=  0.0   АзТ=  0.0   <Т=  0.0   Объем= 8.0 cм.куб.\n"
        "   PAL  ║  MAG[A/m]  ║   Dg  [°]  Ig   ║   Ds  [°]  Is   ║  р95 ║ COMMENT\n";
    // Of the twenty lines numbered 0 to 19 the first five drop out, so the list runs from T150 to
    // T290.
    for (int k = 5; k < 20; ++k) {
        expected += "  T" + std::to_string(100 + 10 * k) +
                    "  ║  3.00E+00  ║   45.0    35.0  ║   45.0    35.0  ║  1.0 ║\n";
    }
    expected +=
        "  T650  ║  3.02E+00  ║   55.0    15.3  ║   55.0    15.3  ║  1.5 ║\n"
        "\n"
        "\n"
        "    Записать это измерение [Y/N] ? ( По умолчанию - Y )";
    EXPECT_EQ(m.session.snaps[0], expected);
    // The new line is in colour d with its separators in b, while the start of the earlier line
    // above it is in b.
    EXPECT_EQ(m.session.colours(22),
              "dddddd"
              "bbb"
              "dddddddddd"
              "bbb"
              "ddddddddddddddd"
              "bbb"
              "ddddddddddddddd"
              "bbb"
              "ddddd"
              "bb");
    EXPECT_EQ(m.session.colours(21).substr(0, 10), "bbbbbbbbbb");
    EXPECT_EQ(m.session.driveC.bytes("12A.pmd"), m.file);
    // The new line is in memory before the question about writing is answered; the file is still
    // as it was.
    EXPECT_EQ(m.state.specimen.lines.size(), 21u);
}

TEST(MeasurementSession, TheCommentOfTheWrittenLine) {
    struct Case {
        const char* comment;  // typed
        float earlierMAG;
        const char* written;
    };
    // 3.02 / 7.0 = 0.43 is below a half and gives the first warning; 3.02 / 2.9 = 1.04 stays under
    // 1.1 and gives none; 3.02 / 2.0 = 1.51 is above it. A typed comment replaces the warning and
    // is stored in capitals.
    const Case cases[] = {
        {"", 7.0f, "<50%"},     // the warning is the default
        {"", 2.9f, ""},         // no warning
        {"", 2.0f, "MAG\x18"},  // more than 1.1 times the last one
        {"odd spot", 7.0f, "ODD SPOT"},
    };
    for (const Case& c : cases) {
        Measurement m(
            "T650{Enter}" + std::string(FOUR_POSITIONS) + "{Enter}" + c.comment + "{Enter}", 2,
            c.earlierMAG);
        ASSERT_TRUE(m.run()) << c.comment;
        const std::string file = m.session.driveC.bytes("12A.pmd");
        // The comment goes between the closing blank of the data and the CR LF, so the two end
        // characters are cut off first.
        EXPECT_TRUE(file.ends_with(std::string(T650_LINE.substr(0, T650_LINE.size() - 2)) +
                                   c.written + "\r\n"))
            << c.comment << "\n"
            << file;
        EXPECT_EQ(m.state.specimen.lines.back().comment, c.written);
    }
}

TEST(MeasurementSession, NothingMeasuredChangesNothing) {
    // Two ways out after the step is typed: Esc at the first position, and 00 in place of a
    // reading. Either way the label T650 is kept in the state although no line was made.
    for (const char* keys : {"T650{Enter}{Esc}", "T650{Enter}00{Enter}"}) {
        Measurement m(keys, 2);
        ASSERT_TRUE(m.run()) << keys;
        EXPECT_EQ(m.state.specimen.lines.size(), 2u) << keys;
        EXPECT_EQ(m.session.driveC.bytes("12A.pmd"), m.file) << keys;
        EXPECT_EQ(m.state.currentStepLabel, "T650") << keys;
    }
}

TEST(MeasurementSession, AFailedWriteSaysSoAndAsksAgain) {
    Measurement m("T650{Enter}" + std::string(FOUR_POSITIONS) + "{Enter}noted{Enter}{Snap}N", 2);
    // Set after the constructor has put 12A.pmd on the drive, so that it is the program's own
    // write that fails.
    m.session.files.writeFailure = platform::FileError::WriteFailed;
    ASSERT_TRUE(m.run());
    EXPECT_EQ(m.session.driveC.bytes("12A.pmd"), m.file);
    // The line stays in memory with its comment when the write fails, and also after the final N.
    // The screen shows the comment as typed, memory holds it in capitals.
    ASSERT_EQ(m.state.specimen.lines.size(), 3u);
    EXPECT_EQ(m.state.specimen.lines.back().comment, "NOTED");
    ASSERT_EQ(m.session.snaps.size(), 1u);
    EXPECT_NE(m.session.snaps[0].find("    Записать это измерение [Y/N] ? ( По умолчанию - Y )\n"
                                      "\n"
                                      "    Коментарий ? ( По умолчанию -  ) noted\n"
                                      "         ФАЙЛ C:\\12A.pmd НЕ ЗАПИСАН !!!\n"
                                      "         ДИСК ЗАЩИЩЕН ОТ ЗАПИСИ ИЛИ ПЕРЕПОЛНЕН\n"
                                      "    Записать это измерение [Y/N] ? ( По умолчанию - Y )\n"),
              std::string::npos)
        << m.session.snaps[0];
    EXPECT_EQ(m.session.sound.beeps, 1);
}

// The operator frees the disk while the question waits, and the second try writes the line,
// with the comment typed the first time as the default.
TEST(MeasurementSession, AFailedWriteCanBeTriedAgain) {
    // The session gets no keys of its own, because this test builds its own keyboard below.
    Measurement m("", 2);
    m.session.files.writeFailure = platform::FileError::WriteFailed;
    auto parsed = platform::headless::parseKeyScript("T650{Enter}" + std::string(FOUR_POSITIONS) +
                                                     "{Enter}noted{Enter}{Snap}{Enter}{Enter}");
    // The snap in the script calls this function instead of taking a picture. It stands after the
    // failed write and before the next answer, so the failure is lifted exactly while the question
    // waits.
    platform::headless::ScriptKeyboard keys(
        std::get<std::vector<platform::headless::ScriptItem>>(parsed),
        [&m] { m.session.files.writeFailure = platform::FileError::None; });
    // The parts of the session are reused, with the keyboard alone exchanged, so the replay
    // readings, the drive and the failure setting are still those of m.
    platform::Platform freed{m.session.screen,         m.session.graphics,      keys,
                             m.session.speaker,        m.session.clock,         m.session.files,
                             m.session.platform.ports, m.session.platform.bench};
    measure::measureSpecimen(freed, m.state);
    // The last Enter accepts the proposed comment, so NOTED in the file shows that the first one
    // was remembered.
    EXPECT_EQ(m.session.driveC.bytes("12A.pmd"),
              m.file + std::string(T650_LINE.substr(0, T650_LINE.size() - 2)) + "NOTED\r\n");
    // Three and not four: the second try writes the same line again without adding another to
    // memory.
    EXPECT_EQ(m.state.specimen.lines.size(), 3u);
}

}  // namespace

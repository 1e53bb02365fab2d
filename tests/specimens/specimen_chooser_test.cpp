// The specimen chooser: what each answer does, its screen, and the specimen it reads.
#include <gtest/gtest.h>

#include "platform/cp866_literal.h"
#include "specimens/specimen_chooser.h"
#include "specimens/specimen_list.h"
#include "support/headless_session.h"

namespace {

using Action = specimens::ChooserAnswer::Action;
using testing_support::HeadlessSession;

// Q and D are settled first, then the length check, then answers with a point, then N, an empty
// answer and L, and last the names. A wrong order would show up here: "1234567." passes the length
// check with 8 characters and fails as a position, while "12345678." has 9 and is refused before
// its number is looked at.
TEST(ChooserAnswer, EachAnswerInTheOrderItIsTried) {
    const std::vector<std::string> list = {"10", "2", "A1"};
    struct Case {
        const char* answer;
        std::int16_t position;
        Action action;
        // A refused position such as "4." sets this back to 0, while the other refusals leave the
        // position as it was.
        std::int16_t positionAfter;
        const char* message;
    };
    const char* tooLong = "ЧИСЛО ЗНАКОВ В ИМЕНИ ФАЙЛА НЕ МОЖЕТ БЫТЬ БОЛЬШЕ 8";
    const char* tooLarge = "СЛИШКОМ БОЛЬШОЙ НОМЕР, ТАКОГО В СПИСКЕ НЕТ !!!";
    const char* ended = "СПИСОК ОБРАЗЦОВ ЗАКОНЧЕН !!!";
    const char* zero = "НОМЕР ОБРАЗЦА ДОЛЖЕН БЫТЬ БОЛЬШЕ НУЛЯ !!!";
    const char* unknown = "ТАКОГО ОБРАЗЦА В СПИСКЕ НЕТ !!!";
    // N from 0 chooses 1, but L from 2 chooses 2 itself: the position marks the specimen handled
    // last, so L repeats it instead of stepping below it. A bare "3" is looked up as a name and
    // not found, although "3." chooses the third entry. Names are compared exactly, so "a1" does
    // not match "A1".
    const Case cases[] = {
        {"Q", 2, Action::Quit, 2, ""},
        {"D", 2, Action::ChangeDirectory, 0, ""},
        {"ABCDEFGHI", 2, Action::AskAgain, 2, tooLong},
        {"1234567.", 2, Action::AskAgain, 0, tooLarge},
        {"12345678.", 2, Action::AskAgain, 2, tooLong},
        {"3.", 0, Action::Choose, 3, ""},
        {"2.9", 0, Action::Choose, 2, ""},
        {" 1 .", 0, Action::Choose, 1, ""},
        {"0.", 2, Action::AskAgain, 0, tooLarge},
        {"4.", 2, Action::AskAgain, 0, tooLarge},
        {"-1.", 2, Action::AskAgain, 0, tooLarge},
        {"A.", 2, Action::AskAgain, 0, tooLarge},
        {"N", 0, Action::Choose, 1, ""},
        {"", 1, Action::Choose, 2, ""},
        {"N", 3, Action::AskAgain, 3, ended},
        {"L", 0, Action::AskAgain, 0, zero},
        {"L", 2, Action::Choose, 2, ""},
        {"A1", 0, Action::Choose, 3, ""},
        {"3", 0, Action::AskAgain, 0, unknown},
        {"a1", 1, Action::AskAgain, 1, unknown},
    };
    for (const Case& c : cases) {
        specimens::ChooserAnswer got =
            specimens::interpretChooserAnswer(c.answer, c.position, list);
        EXPECT_EQ(got.action, c.action) << c.answer;
        EXPECT_EQ(got.listPosition, c.positionAfter) << c.answer;
        // The message comes back in CP866 bytes, so it is converted before being compared with the
        // UTF-8 texts of the table.
        EXPECT_EQ(platform::cp866ToUtf8(got.message), c.message) << c.answer;
    }
    // With an empty list every name is unknown and the list is always at its end.
    EXPECT_EQ(specimens::interpretChooserAnswer("X", 0, {}).message,
              "ТАКОГО ОБРАЗЦА В СПИСКЕ НЕТ !!!"_cp866);
    // The next position would be 1, already past a list of size 0, so N has to report the end and
    // not choose entry 1.
    EXPECT_EQ(specimens::interpretChooserAnswer("N", 0, {}).message,
              "СПИСОК ОБРАЗЦОВ ЗАКОНЧЕН !!!"_cp866);
}

constexpr std::string_view VALID_PMD =
    "remark\r\n"
    "X         a= 10.0   b= -20.0  s= 30.0   d= 40.0   v= 8.0E-6m3  12-22-2026 09:30\r\n"
    "PAL   Xc (Am2)  Yc (Am2)  Zc (Am2)  MAG(A/m)   Dg    Ig    Ds    Is   a95 \r\n";

class ChooserTest : public ::testing::Test {
  protected:
    // Runs the list and the chooser as the menu does, with the keys given.
    struct Run {
        // False when the keys run out while the chooser is still asking; chosen then keeps its
        // initial -1. A run that ends by quitting gives 0.
        bool ended;
        std::int16_t chosen;
    };
    // Each call starts a new session with a freshly filled drive, but state carries over from the
    // call before. A test that runs twice must set again whatever the first run changed. The list
    // is refreshed first because the chooser works from the list held in state.
    Run choose(const std::string& keys, char menuKey) {
        session = std::make_unique<HeadlessSession>(keys);
        // The names differ in case on purpose: a1.pmd is listed as A1, and 2.PMD is found although
        // "pmd" is asked for. The order is that of text, so 10 comes before 2, and an added 11
        // falls between them.
        for (const char* name : {"10.pmd", "2.PMD", "a1.pmd"}) {
            session->driveC.put(name, VALID_PMD);
        }
        for (const auto& [name, bytes] : extraFiles) {
            session->driveC.put(name, bytes);
        }
        state.menuKey = std::string(1, menuKey);
        std::int16_t chosen = -1;
        bool ended = session->run([&](platform::Platform& p) {
            specimens::refreshSpecimenList(p, state);
            chosen = specimens::chooseSpecimen(p, state, "pmd");
        });
        return {ended, chosen};
    }
    // Rows are joined by line breaks, so a text containing "\n" also checks that its lines stand
    // directly below one another.
    bool screenHas(std::string_view text) const {
        return session->rows(1, 25).find(text) != std::string::npos;
    }

    // Held by the fixture so that the screen can still be examined after choose() has returned.
    std::unique_ptr<HeadlessSession> session;
    shell::ProgramState state = [] {
        shell::ProgramState s;
        s.workDrive = "C:";
        s.workPath = "\\";
        return s;
    }();
    // Files put on drive C beside the usual three, as path and contents. Fill this before calling
    // choose(), which copies them to the drive on every call.
    std::vector<std::pair<std::string, std::string>> extraFiles;
};

TEST_F(ChooserTest, ThePromptOfMeasuringWithNothingChosenYet) {
    Run run = choose("{Snap}", 'M');
    EXPECT_FALSE(run.ended);
    // At position 0 the previous specimen is shown as "0." with the word for absent, and the next
    // one is the first of the list.
    EXPECT_EQ(session->rows(1, 10),
              "\n"
              "                   С П И С О К    Ф А Й Л О В   (.pmd)\n"
              "C:\\  1.10       2.2           3.A1\n"
              "\n"
              "         И З М Е Р Е Н И Е    О Б Р А З Ц А   П О С Л Е   Ч И С Т К И\n"
              "    [ Dir-смена директория Quit-выход Next-следующий Last-предыдущий ]\n"
              "Введите первую букву, номер образца из списка или его номер по порядку + (.)\n"
              "    Номер предыдущего образца -   0.ОТСУТСТВУЕТ\n"
              "    Номер следующего образца  -   1.10\n"
              "    Номер образца ( По умолчанию - N )");
    EXPECT_EQ(session->colours(5).substr(9), std::string(60, 'f'));
    // One character per screen cell, after the four-blank indent. The key letters D, Q, N and L
    // are 'a' and the rest of their words '9'. The blank before Next and before Last shares the
    // letter's colour, hence "aa" there but a single "a" for Dir and Quit.
    EXPECT_EQ(session->colours(6).substr(4),
              "66"
              "a"
              "99" +
                  std::string(18, '6') +
                  "a"
                  "999" +
                  std::string(6, '6') +
                  "aa"
                  "999" +
                  std::string(10, '6') +
                  "aa"
                  "999" +
                  std::string(11, '6') + "66");
    EXPECT_EQ(session->colours(7), std::string(73, '6') + "aaa");
    // The 28 cells of the caption are followed by four for the position, three digits wide plus
    // the point, and then by the name in a colour of its own.
    EXPECT_EQ(session->colours(8).substr(4), std::string(28, '6') + "eeee" + std::string(11, 'd'));
    EXPECT_EQ(session->colours(9).substr(4), std::string(28, '6') +
                                                 "eeee"
                                                 "dd");
}

TEST_F(ChooserTest, HeadingsOfThePlotsAndTheEditor) {
    struct Case {
        char menuKey;
        const char* heading;
    };
    const Case cases[] = {
        {'Z', "         П Р О С М О Т Р   Д И А Г Р А М М   З И Й Д Е Р В Е Л Ь Д А"},
        {'S', "                   П Р О С М О Т Р   С Т Е Р Е О Г Р А М М"},
        {'E', "                   Р Е Д А К И Р О В А Н И Е   .pmd   Ф А Й Л А"},
    };
    for (const Case& c : cases) {
        // Without keys the chooser stops at its first prompt, which is enough for the heading in
        // row 5.
        choose("", c.menuKey);
        EXPECT_EQ(session->row(5), c.heading) << c.menuKey;
    }
}

TEST_F(ChooserTest, AnswersChooseAndReadTheSpecimen) {
    struct Case {
        char menuKey;
        std::int16_t position;
        const char* name;
        const char* keys;
        std::int16_t chosen;
        std::int16_t positionAfter;
        const char* nameAfter;
    };
    const Case cases[] = {
        {'M', 0, "", "{Enter}", 1, 1, "10"},            // Enter takes the first of the list
        {'M', 1, "10", "{Enter}", 2, 2, "2"},           // and then the next one
        {'M', 0, "2", "{Enter}", 3, 3, "A1"},           // the position follows the current name
        {'Z', 2, "2", "{Enter}", 2, 2, "2"},            // plots and editor: the same one again
        {'S', 0, "", "{Enter}", 1, 1, "10"},            // nothing handled yet: the next
        {'E', 1, "10", "3.{Enter}", 3, 3, "A1"},        // by its position
        {'M', 0, "", "2.9{Enter}", 2, 2, "2"},          // only the text up to the point counts
        {'M', 0, "", "a1{Enter}", 3, 3, "A1"},          // by its name, typed in any case
        {'M', 3, "A1", "{Enter}q{Enter}", 0, 3, "A1"},  // after the last: the list has ended
        {'M', 2, "", "0.{Enter}{Enter}", 1, 1, "10"},   // 0. sets the position back to none
        {'M', 0, "", "3{Enter}Q{Enter}", 0, 0, ""},     // 3 is a name, not a position
    };
    for (const Case& c : cases) {
        // The cases share one state, so the position, name and lines left by the previous case are
        // replaced before each run.
        state.listPosition = c.position;
        state.specimen.header.name = c.name;
        state.specimen.lines.clear();
        Run run = choose(c.keys, c.menuKey);
        EXPECT_TRUE(run.ended) << c.keys;
        EXPECT_EQ(run.chosen, c.chosen) << c.keys;
        EXPECT_EQ(state.listPosition, c.positionAfter) << c.keys;
        EXPECT_EQ(state.specimen.header.name, c.nameAfter) << c.keys;
        // Quitting reads no file, so the header would only show what an earlier case had loaded.
        if (c.chosen != 0) {
            EXPECT_EQ(state.specimen.header.remark, "remark") << c.keys;
            EXPECT_FLOAT_EQ(state.specimen.header.b, -20) << c.keys;
        }
    }
}

TEST_F(ChooserTest, AWrongAnswerShowsTheListTheMessageAndAsksAgain) {
    // The third of three entries is the current one, so Enter means Next, asks for position 4 and
    // gets the message that the list has ended.
    state.listPosition = 3;
    state.specimen.header.name = "A1";
    choose("{Enter}", 'M');
    EXPECT_EQ(session->rows(10, 20),
              "    Номер образца ( По умолчанию - N )\n"
              "\n"
              "                   С П И С О К    Ф А Й Л О В   (.pmd)\n"
              "C:\\  1.10       2.2           3.A1\n"
              "\n"
              "         СПИСОК ОБРАЗЦОВ ЗАКОНЧЕН !!!\n"
              "         И З М Е Р Е Н И Е    О Б Р А З Ц А   П О С Л Е   Ч И С Т К И\n"
              "    [ Dir-смена директория Quit-выход Next-следующий Last-предыдущий ]\n"
              "Введите первую букву, номер образца из списка или его номер по порядку + (.)\n"
              "    Номер предыдущего образца -   3.A1\n"
              "    Номер следующего образца  - ОТСУТСТВУЕТ");
    EXPECT_EQ(session->colours(15).substr(9), std::string(28, 'a'));
    // With no next specimen the word for absent follows the caption at once, in colour 'b' and
    // without the four position cells.
    EXPECT_EQ(session->colours(20).substr(4), std::string(28, '6') + std::string(11, 'b'));
}

TEST_F(ChooserTest, LastRightAfterAnotherDirectoryHasNothingToGoBackTo) {
    extraFiles = {{"OTHER/B7.pmd", std::string(VALID_PMD)}};
    state.listPosition = 2;
    state.specimen.header.name = "2";
    // After the change of directory the position is 0, so "l" is refused, and the last Enter falls
    // back on Next and takes the first file there. The folder is found although it is typed in
    // lower case, and workPath keeps it as typed.
    Run run = choose("d{Enter}{Enter}other{Enter}l{Enter}{Enter}", 'Z');
    EXPECT_TRUE(run.ended);
    EXPECT_TRUE(screenHas("НОМЕР ОБРАЗЦА ДОЛЖЕН БЫТЬ БОЛЬШЕ НУЛЯ !!!"));
    EXPECT_EQ(state.workPath, "\\other\\");
    EXPECT_EQ(run.chosen, 1);
    EXPECT_EQ(state.specimen.header.name, "B7");
}

TEST_F(ChooserTest, APositionPastAListThatShrankStaysInsideIt) {
    // GONE is not in the list, so the name cannot correct the position. It is brought down from 7
    // to 3, the size of the list: Enter then finds no next entry, and "l" chooses the third.
    state.listPosition = 7;  // files have gone since
    state.specimen.header.name = "GONE";
    Run run = choose("{Enter}l{Enter}", 'M');
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(session->row(8), "    Номер предыдущего образца -   3.A1");
    EXPECT_TRUE(screenHas("СПИСОК ОБРАЗЦОВ ЗАКОНЧЕН !!!"));
    EXPECT_EQ(run.chosen, 3);
    EXPECT_EQ(state.specimen.header.name, "A1");
}

TEST_F(ChooserTest, AFileThatCannotBeReadIsNamedAndEnterGoesOnPastIt) {
    // The list becomes 10, 11, 2, A1, so Enter from position 1 lands on the unreadable 11. The
    // specimen in memory must survive the failure untouched while the position still moves to 2;
    // otherwise Enter would try the same file for ever.
    extraFiles = {{"11.pmd", "only one line\r\n"}};
    state.listPosition = 1;
    state.specimen.header.name = "10";
    state.specimen.header.remark = "kept";
    Run run = choose("{Enter}", 'M');
    EXPECT_FALSE(run.ended);
    EXPECT_EQ(state.specimen.header.name, "10");
    EXPECT_EQ(state.specimen.header.remark, "kept");
    EXPECT_EQ(state.listPosition, 2);
    EXPECT_TRUE(
        screenHas("\n         ФАЙЛ C:\\11.pmd НЕ ПРОЧИТАН !!!\n"
                  "         МЕНЬШЕ ТРЕХ СТРОК - ЭТО НЕ ФАЙЛ ОБРАЗЦА\n"));
    // The prompt's row depends on how many lines the refusal took, so it is found from the cursor.
    const int prompt = session->screen.cursorRow();
    EXPECT_EQ(session->row(prompt), "    Номер образца ( По умолчанию - N )");
    EXPECT_EQ(session->row(prompt - 1), "    Номер следующего образца  -   3.2");

    // Started again from 10: the first Enter fails on 11 and the second goes on to 2, which is
    // third in this list.
    state.listPosition = 1;
    run = choose("{Enter}{Enter}", 'M');
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.chosen, 3);
    EXPECT_EQ(state.specimen.header.name, "2");
}

TEST_F(ChooserTest, AFileThatWouldBeMisreadIsRefusedWithItsLineAndReason) {
    // Columns parted by tabs, as a spreadsheet writes them.
    extraFiles = {{"11.pmd", std::string(VALID_PMD) +
                                 "NRM\t1.85E-06\t-2.83E-06\t1.70E-06\t4.70E-01\t328.7\r\n"}};
    state.specimen.header.name = "10";
    Run run = choose("11{Enter}", 'Z');
    EXPECT_FALSE(run.ended);
    EXPECT_EQ(state.specimen.header.name, "10");
    // The quoted "1.85E-" is 1.85E-06 cut short by the fixed columns. Reading the piece as a
    // number would give a wrong value, so the whole file is refused.
    EXPECT_TRUE(
        screenHas("\n         ФАЙЛ C:\\11.pmd НЕ ПРОЧИТАН !!!\n"
                  "         СТРОКА 4, Xc: НЕ ЧИСЛО \"1.85E-\"\n"));
}

// A line shifted by a hand edit is read by its words, every value whole; one whose words cannot
// say which value is which is refused with its line, on the screen of any key that reads a file.
TEST_F(ChooserTest, ALineOutOfItsColumnsIsReadWholeOrRefusedWithItsLine) {
    const std::string line =
        "T100 -2.84E-06 -2.83E-06  1.70E-06  4.70E-01 328.7  24.4 324.6  36.9 12.5 ";
    // The leading blank in 11.pmd moves every value one column to the right. In 12.pmd the cut at
    // 73 characters drops the closing blank, so the last value and the note run together as
    // "12.5NOTE" and the words no longer give a number for a95.
    extraFiles = {{"11.pmd", std::string(VALID_PMD) + " " + line + "\r\n"},
                  {"12.pmd", std::string(VALID_PMD) + line.substr(0, 73) + "NOTE\r\n"}};
    Run run = choose("11{Enter}", 'Z');
    EXPECT_TRUE(run.ended);
    ASSERT_EQ(state.specimen.header.name, "11");
    EXPECT_FLOAT_EQ(state.specimen.lines.at(0).Xc, -2.84e-6f);
    EXPECT_FLOAT_EQ(state.specimen.lines.at(0).a95, 12.5f);

    run = choose("12{Enter}", 'E');
    EXPECT_FALSE(run.ended);
    // The refused 12 leaves the specimen loaded by the first run in place.
    EXPECT_EQ(state.specimen.header.name, "11");
    EXPECT_TRUE(
        screenHas("\n         ФАЙЛ C:\\12.pmd НЕ ПРОЧИТАН !!!\n"
                  "         СТРОКА 4: ЗНАЧЕНИЯ НЕ В СВОИХ СТОЛБЦАХ\n"));
}

}  // namespace

// The specimen list of the working directory: which files count, their order, the table.
#include <gtest/gtest.h>

#include "platform/cp866_literal.h"
#include "specimens/specimen_list.h"
#include "support/headless_session.h"

namespace {

using testing_support::HeadlessSession;

// The fixture starts each test at the root of C: with an empty key script. Tests change workDrive
// or workPath, or fill the list by hand, before they call the code under test.
class SpecimenListTest : public ::testing::Test {
  protected:
    SpecimenListTest() {
        state.workDrive = "C:";
        state.workPath = "\\";
    }
    // The vector can hold more elements than the list has entries, so only the first specimenCount
    // of them are compared. The count must not exceed the vector's size.
    std::vector<std::string> entries() const {
        return {state.specimenList.begin(), state.specimenList.begin() + state.specimenCount};
    }
    // Building comes before showing because the table is drawn from what the state then holds.
    // Clearing the screen lets the tests count rows from 1.
    void show() {
        session.screen.clear();
        specimens::buildSpecimenList(session.platform, state, "pmd");
        specimens::showSpecimenList(session.platform, state, "pmd");
    }

    HeadlessSession session{""};
    shell::ProgramState state;
};

// Of the twelve files, x.kly has another type and .hidden.pmd is left out, which leaves 10. Names
// come back in capitals and sort by character code: "10" before "2", then blank, point, digit and
// letter after the A, and Б (0x81 in code page 866) after Z.
TEST_F(SpecimenListTest, SortedByCodePage866Codes) {
    for (const char* name : {"2.PMD", "10.PMD", "a1.pmd", "A.pmd", "Б1.pmd", "Z9.pmd", "1.pmd",
                             "AB.PMD", "x.kly", ".hidden.pmd", "a b.pmd", "A.B.pmd"}) {
        session.driveC.put(name, "");
    }
    specimens::buildSpecimenList(session.platform, state, "pmd");
    EXPECT_EQ(entries(), (std::vector<std::string>{"1", "10", "2", "A", "A B", "A.B", "A1", "AB",
                                                   "Z9", std::string("Б1"_cp866)}));
    EXPECT_EQ(specimens::countFiles(session.platform, state, "pmd"), 10);
    EXPECT_EQ(specimens::countFiles(session.platform, state, "kly"), 1);
}

// The count alone says that the list is empty; the vector keeps its old content. Code that reads
// the list must therefore go by specimenCount and not by the vector's size.
TEST_F(SpecimenListTest, AnEmptyDirectoryKeepsTheOldEntriesUnused) {
    state.specimenList = {"OLD"};
    state.specimenCount = 1;
    state.workPath = "\\NONE\\";
    specimens::buildSpecimenList(session.platform, state, "pmd");
    EXPECT_EQ(state.specimenCount, 0);
    EXPECT_EQ(state.specimenList, std::vector<std::string>{"OLD"});
}

TEST_F(SpecimenListTest, TableOfFiveEntriesToALineAfterTheDirectory) {
    for (int i = 1; i <= 7; ++i) {
        session.driveC.put("DATA/S" + std::to_string(i) + ".pmd", "");
    }
    session.driveC.put("DATA/ABCDEFGH.pmd", "");
    state.workPath = "\\DATA\\";
    show();
    // Entries start at columns 1, 15, 29, 43 and 57. The first one follows the 8 columns of the
    // directory and ends at column 20, past 15, so entry 2 starts at 29 and this line holds only
    // four.
    EXPECT_EQ(session.rows(1, 6),
              "\n"
              "                   С П И С О К    Ф А Й Л О В   (.pmd)\n"
              "C:\\DATA\\  1.ABCDEFGH          2.S1          3.S2          4.S3\n"
              "  5.S4          6.S5          7.S6          8.S7\n"
              "\n");
    // After 19 blanks come 28 columns of title, then 7 for the last blank and "(.pmd)".
    EXPECT_EQ(session.colours(2).substr(19), std::string(28, '9') + "aaaaaaa");
    // The runs are the directory (8 columns), "  1." (4), the name (8) and the first two blanks
    // after it.
    EXPECT_EQ(session.colours(3).substr(0, 22),
              "ffffffff"
              "eeee"
              "dddddddd"
              "dd");
    EXPECT_EQ(session.screen.cursorRow(), 6);
    EXPECT_EQ(session.screen.cursorColumn(), 1);
}

// The number field is three digits wide, so 1000 overflows it and gets the percent sign in front.
// The state is filled by hand, which spares the test a thousand files.
TEST_F(SpecimenListTest, AThousandthEntryShowsItsNumberWithAPercentSign) {
    state.specimenList.assign(1000, "X");
    state.specimenCount = 1000;
    specimens::showSpecimenList(session.platform, state, "pmd");
    EXPECT_EQ(session.row(23), "996.X         997.X         998.X         999.X         %1000.X");
}

TEST_F(SpecimenListTest, MessageWhenThereAreNone) {
    show();
    EXPECT_EQ(session.rows(1, 4),
              "\n"
              "       ФАЙЛОВ ТИПА (.pmd) В УКАЗАННОМ ДИРЕКТОРИИ НЕ ОБНАРУЖЕНО\n"
              "              ИЛИ УКАЗАННЫЙ ДИРЕКТОРИЙ ОТСУТСТВУЕТ\n");
    // The type with the blank on either side takes the 8 columns of colour 4.
    EXPECT_EQ(session.colours(2), std::string(7, '7') + std::string(11, 'a') + std::string(8, '4') +
                                      std::string(36, 'a'));
}

// The drive's line stands on row 4, which stays blank when the drive can be read but has no files.
TEST_F(SpecimenListTest, ADriveThatCannotBeReadIsNamed) {
    state.workDrive = "A:";
    show();
    EXPECT_EQ(session.row(4), "              ДИСК A: НЕ ПОДКЛЮЧЕН !!!");
    EXPECT_EQ(state.specimenCount, 0);
}

}  // namespace

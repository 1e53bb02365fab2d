// The line phase of the editor: the table page by page, the line picked, its corrections,
// deletions, and what the rewritten file holds afterwards.
#include <gtest/gtest.h>

#include <sstream>

#include "editor/editor_session.h"

namespace {

using editor_tests::EditorSession;
using editor_tests::HEADER_12A;
using editor_tests::LINE_X;
using editor_tests::LINE_Y;
using editor_tests::LINE_Z;
using editor_tests::numberedLines;
using editor_tests::rewritten;

// "N" at the header question: straight to the table.
const std::string NO_HEADER = "{Enter}";

// A snap without the empty rows below the cursor.
std::string shown(const std::string& snap) {
    // For a snap of newlines alone, npos + 1 wraps to 0 and the result is an empty string.
    return snap.substr(0, snap.find_last_not_of('\n') + 1);
}

// The rows of a snap from its last table heading on.
std::vector<std::string> lastPage(const std::string& snap) {
    std::vector<std::string> rows;
    // Earlier pages stay on the screen above the current one, so the search runs from the end. The
    // cut starts at the frame character, so the heading row loses its three leading blanks; with
    // no heading the whole snap is kept.
    const std::size_t heading = snap.rfind("║ PAL║");
    std::istringstream in(shown(snap).substr(heading == std::string::npos ? 0 : heading));
    for (std::string row; std::getline(in, row);) {
        rows.push_back(row);
    }
    return rows;
}

// The line numbers of the last page of a snap.
std::vector<int> linesOnPage(const std::string& snap) {
    std::vector<int> numbers;
    for (const std::string& row : lastPage(snap)) {
        // A table row has its number in three columns and then the frame, which must start at byte
        // 3 and takes several bytes in UTF-8. Comment rows have the frame there too, but blanks
        // before it, which the last condition rejects. The size test comes first because compare
        // throws when it starts past the end of a row.
        if (row.size() > 3 && row.compare(3, std::string("║").size(), "║") == 0 &&
            row.find_first_not_of(' ') < 3) {
            numbers.push_back(std::stoi(row.substr(0, 3)));
        }
    }
    return numbers;
}

std::vector<int> range(int first, int last) {
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n) {
        numbers.push_back(n);
    }
    return numbers;
}

TEST(LineEditing, TheTableRowsAndTheQuestionInTheirColours) {
    EditorSession editor;
    editor.files = {
        {"12A.pmd", editor_tests::pmdText("SITE 1", HEADER_12A, "01-15-1997 10:00",
                                          {LINE_X,
                                           "T650  1.23E-05 -2.50E-06  9.87E-07  1.27E-02 123.4 "
                                           "-12.4 351.2  48.7  4.2 A COMMENT LONG ENOUGH TO "
                                           "COVER THE FRAME\r\n"})}};
    // The keys run out while the editor still waits at the line question, so edit returns false;
    // keys that lead out of the editor give true.
    EXPECT_FALSE(editor.edit(NO_HEADER));
    // Two blank rows, the heading, two rows for each line and the question. The second comment has
    // 40 characters and starts at column 19, so it runs to column 58 and covers the bars at 38 and
    // 48; the one at 60 survives.
    EXPECT_EQ(editor.session->rows(5, 12),
              "\n"
              "\n"
              "   ║ PAL║ Xc [Am¤]  Yc [Am¤]  Zc [Am¤]║ MAG[A/m]║ Dg [°] Ig ║ Ds [°] Is ║ р95║\n"
              "  1║NRM ║ 8.00E-06  0.00E+00  0.00E+00║ 1.00E+00║  0.0   0.0║  0.0   0.0║ 1.5║\n"
              "   ║    ║ comment: FIRST              ║         ║           ║           ║    ║\n"
              "  2║T650║ 1.23E-05 -2.50E-06  9.87E-07║ 1.27E-02║123.4 -12.4║351.2  48.7║ 4.2║\n"
              "   ║    ║ comment: A COMMENT LONG ENOUGH TO COVER THE FRAME ║           ║    ║\n"
              "    СТРОКА ДЛЯ КОРРЕКТИРОВКИ [ 0  - выход ] ? ( По умолчанию - 0 )");
    // Each character is the colour of one column as a hexadecimal digit: heading and comment rows
    // are in 9, the row with the values in 6.
    EXPECT_EQ(editor.session->colours(7), std::string(78, '9'));
    EXPECT_EQ(editor.session->colours(8), std::string(78, '6'));
    EXPECT_EQ(editor.session->colours(9), std::string(78, '9'));
    // By text: the question in 6, "[ 0 " in b, " - выход " in a, "] ?" in b, " ( " in 6, "По
    // умолчанию -" in d, " 0" in e and " )" in 6, together 66 columns.
    EXPECT_EQ(editor.session->colours(12), std::string(29, '6') + "bbbb" + std::string(9, 'a') +
                                               "bbb666" + std::string(14, 'd') + "ee66");
}

TEST(LineEditing, PagesHoldNineLinesThenTenAndTheLastIsCutAtTheLineCount) {
    struct Case {
        int lines;
        std::vector<std::vector<int>> pages;
    };
    // No lines still give one page, an empty one. Nine lines just fill the first page, so a tenth
    // opens a second; twenty split into 9 + 10 + 1.
    const Case cases[] = {
        {0, {{}}},
        {9, {range(1, 9)}},
        {10, {range(1, 9), {10}}},
        {20, {range(1, 9), range(10, 19), {20}}},
    };
    for (const Case& c : cases) {
        EditorSession editor;
        editor.files = {{"12A.pmd", numberedLines(c.lines)}};
        std::string keys = NO_HEADER;
        for (std::size_t page = 0; page < c.pages.size(); ++page) {
            keys += "{Snap}{Enter}";
        }
        // 0 at every page goes on, and at the last one ends the editor, with nothing to save.
        EXPECT_TRUE(editor.edit(keys, "12A", true)) << c.lines;
        // A mismatch must stop the test, since the loop below reads one snap for each expected
        // page.
        ASSERT_EQ(editor.session->snaps.size(), c.pages.size()) << c.lines;
        for (std::size_t page = 0; page < c.pages.size(); ++page) {
            const std::string& snap = editor.session->snaps[page];
            EXPECT_EQ(linesOnPage(snap), c.pages[page]) << c.lines << " page " << page + 1;
            const bool last = page + 1 == c.pages.size();
            EXPECT_EQ(lastPage(snap).back(), std::string("    СТРОКА ДЛЯ КОРРЕКТИРОВКИ [ 0 ") +
                                                 (last ? " - выход " : " - продолжение ") +
                                                 "] ? ( По умолчанию - 0 )")
                << c.lines << " page " << page + 1;
        }
        EXPECT_EQ(editor.screen().find("Записать"), std::string::npos) << c.lines;
    }
}

TEST(LineEditing, OnlyANumberOfThePageSelectsALine) {
    EditorSession editor;
    editor.files = {{"12A.pmd", numberedLines(12)}};
    // Page 2 (lines 10 to 12): 5 and 13 are asked again, 12 is taken; its comment is changed.
    EXPECT_TRUE(editor.edit(
        NO_HEADER + "{Enter}5{Enter}13{Enter}12{Enter}{Snap}ctwelve{Enter}r" + "{Enter}n", "12A",
        true));
    ASSERT_EQ(editor.session->snaps.size(), 1u);
    const std::vector<std::string> rows = lastPage(editor.session->snaps[0]);
    ASSERT_GE(rows.size(), 5u);
    // The refused numbers stay on the screen, each followed by the question again with no new
    // table between. The snap falls after 12 was taken, so the command menu and its default close
    // the five rows.
    EXPECT_EQ(std::vector<std::string>(rows.end() - 5, rows.end()),
              (std::vector<std::string>{
                  "    СТРОКА ДЛЯ КОРРЕКТИРОВКИ [ 0  - выход ] ? ( По умолчанию - 0 ) 5",
                  "    СТРОКА ДЛЯ КОРРЕКТИРОВКИ [ 0  - выход ] ? ( По умолчанию - 0 ) 13",
                  "    СТРОКА ДЛЯ КОРРЕКТИРОВКИ [ 0  - выход ] ? ( По умолчанию - 0 ) 12",
                  "   P-параметр, X, Y, Z, A-альфа95, C-коментарий, E-удалить строку, R-закончить",
                  "    ( По умолчанию - R )"}));
    EXPECT_EQ(linesOnPage(editor.session->snaps[0]), range(10, 12));
    EXPECT_EQ(editor.state.specimen.lines[11].comment, "TWELVE");
    EXPECT_EQ(editor.state.specimen.lines[10].comment, "11");
}

TEST(LineEditing, TheCommandMenuInItsColours) {
    EditorSession editor;
    EXPECT_FALSE(editor.edit(NO_HEADER + "1{Enter}"));
    const int menu = editor.session->screen.cursorRow() - 1;
    // Each key letter in colour 10, its text in colour 13; "   P" is one text.
    std::string colours = "aaa";
    // Each length runs from behind one key letter to the next letter: "-параметр, " is 11, the ",
    // " after X, Y and Z is 2, "-закончить" is 10.
    for (int textLength : {11, 2, 2, 2, 10, 13, 17, 10}) {
        colours += "a" + std::string(static_cast<std::size_t>(textLength), 'd');
    }
    EXPECT_EQ(editor.session->colours(menu), colours);
    EXPECT_EQ(editor.session->row(menu + 1), "    ( По умолчанию - R )");
}

TEST(LineEditing, AChangedComponentRecomputesItsLineOnlyAndShowsThePageAgain) {
    // Line 1 holds values that a recomputation would change: it must keep them.
    const std::string staleX =
        "NRM   8.00E-06  0.00E+00  0.00E+00  9.99E+00  45.0   0.0  45.0   0.0  1.5 FIRST\r\n";
    EditorSession editor;
    editor.files = {{"12A.pmd", editor_tests::pmdText("SITE 1", HEADER_12A, "01-15-1997 10:00",
                                                      {staleX, LINE_Y, LINE_Z})}};
    EXPECT_TRUE(editor.edit(NO_HEADER + "2{Enter}x0.000004{Enter}r{Snap}{Enter}y", "12A", true));
    // (4, 4, 0) µA·m² in 8 cm³: 0.707 A/m toward 45, horizontal.
    const std::string recomputed =
        "T100  4.00E-06  4.00E-06  0.00E+00  7.07E-01  45.0   0.0  45.0   0.0  2.0 \r\n";
    EXPECT_EQ(editor.file("12A.pmd"), rewritten(HEADER_12A, {staleX, recomputed, LINE_Z}));
    ASSERT_EQ(editor.session->snaps.size(), 1u);
    EXPECT_NE(editor.session->snaps[0].find(
                  "  2║T100║ 4.00E-06  4.00E-06  0.00E+00║ 7.07E-01║ 45.0   0.0║ 45.0   0.0║ 2.0║"),
              std::string::npos);
}

TEST(LineEditing, LabelAlpha95AndCommentAreCorrectedWithoutRecomputation) {
    // The 9.99E+00 and the angles 11 to 44 do not match the components, so a recomputation would
    // show up in the file.
    const std::string staleY =
        "T100  0.00E+00  4.00E-06  0.00E+00  9.99E+00  11.0  22.0  33.0  44.0  2.0 \r\n";
    EditorSession editor;
    editor.files = {{"12A.pmd", editor_tests::pmdText("SITE 1", HEADER_12A, "01-15-1997 10:00",
                                                      {LINE_X, staleY, LINE_Z})}};
    // 91 is refused as an alpha95 and asked again, so 12.5 answers the same question. The label
    // and the comment are stored in capitals.
    EXPECT_TRUE(editor.edit(NO_HEADER +
                            "2{Enter}pt150{Enter}a91{Enter}12.5{Enter}cheated{Enter}r{Enter}y"));
    EXPECT_EQ(editor.file("12A.pmd"),
              rewritten(HEADER_12A,
                        {LINE_X,
                         "T150  0.00E+00  4.00E-06  0.00E+00  9.99E+00  11.0  22.0  33.0  44.0 "
                         "12.5 HEATED\r\n",
                         LINE_Z}));
    // The corrected label is the default of the next measurement.
    EXPECT_EQ(editor.state.currentStepLabel, "T150");
}

TEST(LineEditing, RWithBothFlagsSetShowsThePageTwice) {
    EditorSession editor;
    // First R: the recomputation and the page; line 2 again, R: the edit and the page; 0
    // leaves it, N keeps the file.
    EXPECT_TRUE(editor.edit(NO_HEADER + "2{Enter}x0.000004{Enter}cnew{Enter}r2{Enter}r{Enter}n"));
    EXPECT_EQ(editor.file("12A.pmd"), editor_tests::specimen12A());
    EXPECT_EQ(editor.state.specimen.lines[1].comment, "NEW");
}

TEST(LineEditing, DeletingALineMovesTheFollowingOnesUp) {
    EditorSession editor;
    editor.files = {{"12A.pmd", numberedLines(5)}};
    // Line 3 is deleted; the menu now refers to the former line 4, which is kept.
    EXPECT_TRUE(editor.edit(NO_HEADER + "3{Enter}e{Enter}e{Snap}nr{Enter}y", "12A", true));
    ASSERT_EQ(editor.session->snaps.size(), 1u);
    EXPECT_TRUE(shown(editor.session->snaps[0])
                    .ends_with("    Убрать строку 3, параметр: T3   [Y/N] ?( По умолчанию - Y )\n"
                               "   P-параметр, X, Y, Z, A-альфа95, C-коментарий, E-удалить "
                               "строку, R-закончить\n"
                               "    ( По умолчанию - R )\n"
                               "    Убрать строку 3, параметр: T4   [Y/N] ?( По умолчанию - Y )"));
    // The remaining lines keep their labels and comments, T4 and T5 included, so the expected text
    // is the five-line file with its third line cut out; numberedLines(4) would not match.
    std::string expected = numberedLines(5);
    const std::string third =
        "T3    8.00E-06  0.00E+00  0.00E+00  1.00E+00   0.0   0.0   0.0   0.0  1.0 3\r\n";
    expected.erase(expected.find(third), third.size());
    // The save puts its own time in place of the old one. Both stamps have 16 characters, and
    // replace would throw if the old one were not found.
    expected.replace(expected.find("01-15-1997 10:00"), 16, "12-22-2026 09:30");
    EXPECT_EQ(editor.file("12A.pmd"), expected);
    EXPECT_EQ(editor.state.specimen.lineCount(), 4);
}

TEST(LineEditing, AfterTheLastLineIsDeletedThePageQuestionComesBack) {
    struct Case {
        int lines;
        std::string keys;
        std::vector<int> pageAfter;
    };
    // Each case deletes the last line, so the menu has no following line to move on to. In the
    // third case the table becomes empty.
    const Case cases[] = {
        {5, "5{Enter}e{Enter}{Snap}{Enter}y", range(1, 4)},
        // A changed component of the deleted line has nothing left to recompute.
        {5, "5{Enter}x0.001{Enter}e{Enter}{Snap}{Enter}y", range(1, 4)},
        {1, "1{Enter}e{Enter}{Snap}{Enter}y", {}},
    };
    for (const Case& c : cases) {
        EditorSession editor;
        editor.files = {{"12A.pmd", numberedLines(c.lines)}};
        EXPECT_TRUE(editor.edit(NO_HEADER + c.keys, "12A", true)) << c.keys;
        ASSERT_EQ(editor.session->snaps.size(), 1u) << c.keys;
        const std::string& snap = editor.session->snaps[0];
        EXPECT_EQ(linesOnPage(snap), c.pageAfter) << c.keys;
        EXPECT_EQ(lastPage(snap).back(),
                  "    СТРОКА ДЛЯ КОРРЕКТИРОВКИ [ 0  - выход ] ? ( По умолчанию - 0 )")
            << c.keys;
        // No command menu between the deletion and the table.
        EXPECT_NE(snap.find("[Y/N] ?( По умолчанию - Y )\n\n\n   ║ PAL║"), std::string::npos)
            << c.keys;
        // With the last line gone, the rest equals a file built with one line fewer; no
        // renumbering is involved.
        std::string expected = numberedLines(c.lines - 1);
        expected.replace(expected.find("01-15-1997 10:00"), 16, "12-22-2026 09:30");
        EXPECT_EQ(editor.file("12A.pmd"), expected) << c.keys;
    }
}

TEST(LineEditing, NAtTheDeletionChangesNothing) {
    EditorSession editor;
    // No {Enter} follows the R, yet edit returns true: with nothing changed, R ends the editor at
    // once instead of showing the page again.
    EXPECT_TRUE(editor.edit(NO_HEADER + "1{Enter}enr"));
    EXPECT_EQ(editor.state.specimen.lineCount(), 3);
    EXPECT_EQ(editor.screen().find("Записать"), std::string::npos);
}

}  // namespace

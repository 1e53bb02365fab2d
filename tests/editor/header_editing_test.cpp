// The header phase of the editor: the display, the commands and what the rewritten file holds
// afterwards, every line recomputed after a change of orientation or volume.
#include <gtest/gtest.h>

#include "editor/editor_session.h"

namespace {

using editor_tests::EditorSession;
using editor_tests::HEADER_12A;
using editor_tests::LINE_X;
using editor_tests::LINE_Y;
using editor_tests::LINE_Z;
using editor_tests::rewritten;

// After the header commands: R, 0 at the line table, Y at the save question.
const std::string SAVE = "r{Enter}y";

TEST(HeaderEditing, TheHeaderTheQuestionAndTheCommandsInTheirColours) {
    EditorSession editor;
    EXPECT_FALSE(editor.edit("y"));
    EXPECT_EQ(editor.session->rows(1, 7),
              "----------------------------------------------------------\n"
              "Образец - 12A     Ремарка - SITE 1\n"
              "AzM=  0.0  <M=  0.0  AzT=  0.0  <T=  0.0  v= 8.0 cм.куб.\n"
              "Изменить какой-нибудь параметр [Y/N] ? ( По умолчанию - N )\n"
              "\n"
              "N-номер, M-ремарка, A-АзМ, B-<M, S-AzT, D-<T, V-объем, R-запомнить\n"
              "( По умолчанию - R )");
    EXPECT_EQ(editor.session->colours(2),
              std::string(10, '6') + "eee" + std::string(15, '6') + "eeeeee");
    EXPECT_EQ(editor.session->colours(3),
              "aaaaddddd"
              "aaaaaddddd"
              "aaaaaaddddd"
              "aaaaaddddd"
              "aaaadddd" +
                  std::string(8, 'e'));
    EXPECT_EQ(editor.session->colours(4),
              std::string(32, '6') + "ddd" + "6666" + "66" + std::string(15, 'd') + "e66");
    // Each key letter in colour 14, its text in colour 10 (the last blank shows no colour).
    std::string menuColours;
    for (int textLength : {8, 10, 6, 5, 6, 5, 8, 10}) {
        menuColours += "e" + std::string(static_cast<std::size_t>(textLength), 'a');
    }
    EXPECT_EQ(editor.session->colours(6), menuColours);
}

TEST(HeaderEditing, TheAnglesAreShownAsTheOperatorMeasuresThem) {
    struct Case {
        const char* header;
        const char* shown;
    };
    const Case cases[] = {
        // A strike of 0 is the bedding azimuth 90 that S 90 stores.
        {"12A       a=  0.0   b= -30.0  s=  0.0   d= 45.0   v=10.0E-6m3",
         "AzM=  0.0  <M= 30.0  AzT= 90.0  <T= 45.0  v=10.0 cм.куб."},
        // -180 overflows its field as the old screens showed it.
        {"12A       a=359.9   b= 180.0  s=-90.0   d=-10.0   v= 1.0E-6m3",
         "AzM=359.9  <M=%-180.0  AzT=  0.0  <T=-10.0  v= 1.0 cм.куб."},
        {"12A       a=  5.0   b=  20.0  s=380.0   d=  0.0   v=12.5E-6m3",
         "AzM=  5.0  <M=-20.0  AzT=110.0  <T=  0.0  v=12.5 cм.куб."},
    };
    for (const Case& c : cases) {
        EditorSession editor;
        editor.files = {{"12A.pmd", editor_tests::pmdText("", c.header, "01-15-1997 10:00", {})}};
        EXPECT_FALSE(editor.edit(""));
        EXPECT_EQ(editor.session->row(3), c.shown) << c.header;
    }
}

TEST(HeaderEditing, ChangedValuesAreStoredAndEveryLineFollowsTheNewHeader) {
    struct Case {
        std::string keys;
        std::string expected;
    };
    const Case cases[] = {
        // 90 + 270 = 360 is stored as 0; with no dip the directions stay.
        {"s90{Enter}", rewritten("12A       a=  0.0   b=   0.0  s=  0.0   d=  0.0   v= 8.0E-6m3",
                                 {LINE_X, LINE_Y, LINE_Z})},
        // The specimen angle 30 is b = -30.
        {"b30{Enter}",
         rewritten("12A       a=  0.0   b= -30.0  s=270.0   d=  0.0   v= 8.0E-6m3",
                   {editor_tests::LINE_X_TILTED, LINE_Y, editor_tests::LINE_Z_TILTED})},
        // 8 to 10 cm³: every MAG times 0.8, the directions as they were.
        {"v10{Enter}",
         rewritten("12A       a=  0.0   b=   0.0  s=270.0   d=  0.0   v=10.0E-6m3",
                   {"NRM   8.00E-06  0.00E+00  0.00E+00  8.00E-01   0.0   0.0   0.0   0.0  1.5 "
                    "FIRST\r\n",
                    "T100  0.00E+00  4.00E-06  0.00E+00  4.00E-01  90.0   0.0  90.0   0.0  2.0 "
                    "\r\n",
                    "T200  0.00E+00  0.00E+00  2.00E-06  2.00E-01   0.0  90.0   0.0  90.0  3.0 "
                    "\r\n"})},
        // The azimuth turns Dg and Ds of every line by 90; Xc, Yc and Zc stay.
        {"a90{Enter}",
         rewritten("12A       a= 90.0   b=   0.0  s=270.0   d=  0.0   v= 8.0E-6m3",
                   {"NRM   8.00E-06  0.00E+00  0.00E+00  1.00E+00  90.0   0.0  90.0   0.0  1.5 "
                    "FIRST\r\n",
                    "T100  0.00E+00  4.00E-06  0.00E+00  5.00E-01 180.0   0.0 180.0   0.0  2.0 "
                    "\r\n",
                    LINE_Z})},
        // Out of range is asked again; several commands before R.
        {"s361{Enter}-1{Enter}90{Enter}v0.5{Enter}10{Enter}",
         rewritten("12A       a=  0.0   b=   0.0  s=  0.0   d=  0.0   v=10.0E-6m3",
                   {"NRM   8.00E-06  0.00E+00  0.00E+00  8.00E-01   0.0   0.0   0.0   0.0  1.5 "
                    "FIRST\r\n",
                    "T100  0.00E+00  4.00E-06  0.00E+00  4.00E-01  90.0   0.0  90.0   0.0  2.0 "
                    "\r\n",
                    "T200  0.00E+00  0.00E+00  2.00E-06  2.00E-01   0.0  90.0   0.0  90.0  3.0 "
                    "\r\n"})},
        // A new remark needs no recomputation: the stored lines are written as they were.
        {"mquarry 2{Enter}", rewritten(HEADER_12A, {LINE_X, LINE_Y, LINE_Z}, "QUARRY 2")},
    };
    for (const Case& c : cases) {
        EditorSession editor;
        EXPECT_TRUE(editor.edit("y" + c.keys + SAVE)) << c.keys;
        EXPECT_EQ(editor.file("12A.pmd"), c.expected) << c.keys;
    }
}

TEST(HeaderEditing, AnswersThatChangeNothingEndWithoutTheSaveQuestion) {
    for (const char* keys : {"{Enter}{Enter}",
                             "ys{Enter}b0{Enter}a{Enter}v8{Enter}n{Enter}"
                             "m{Enter}r{Enter}"}) {
        EditorSession editor;
        EXPECT_TRUE(editor.edit(keys)) << keys;
        EXPECT_EQ(editor.screen().find("Записать"), std::string::npos) << keys;
        EXPECT_EQ(editor.file("12A.pmd"), editor_tests::specimen12A()) << keys;
    }
}

}  // namespace

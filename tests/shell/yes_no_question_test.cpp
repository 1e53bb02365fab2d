/*
 * Checks askYesNo against one table: each case builds a question from a layout, answers it with a
 * scripted key, and compares the returned bool, the text of the row and the colour of every column
 * in it.
 */
#include "shell/yes_no_question.h"

#include <gtest/gtest.h>

#include <string>

#include "support/headless_session.h"

namespace {

using platform::DosColour;
using shell::YesNoDefault;
using shell::YesNoLayout;
using testing_support::HeadlessSession;

TEST(AskYesNo, EachPartOfTheLayoutInItsPlaceAndColour) {
    struct Case {
        std::string_view question;
        YesNoLayout layout;
        YesNoDefault answer;
        std::string keys;
        bool yes;
        // Counted from 1; newLineFirst moves the question down to row 2.
        int row;
        std::string text;
        std::string colours;
    };
    // The defaults' words are always "( " 6, "По умолчанию - " 13, the key 14 and " )" 6.
    const std::string shownDefault = "66ddddddddddddddde66";
    // In the second case column 5 leaves four blanks in 7, then Q is 6, the seven characters of
    // the keys are e and the closing is 66. In the third, y overrules the default No, yet the row
    // goes on showing N.
    const Case cases[] = {
        {"Q? ",
         {.newLineFirst = true, .keys = "[Y/N]"},
         YesNoDefault::Yes,
         "{Enter}",
         true,
         2,
         "Q? [Y/N]( По умолчанию - Y )",
         "666aaaaa" + shownDefault},
        // Blanks up to the column keep the colour before the question.
        {"Q",
         {.column = 5, .keys = " [Y/N] ", .keysColour = DosColour::Yellow, .closing = "? "},
         YesNoDefault::No,
         "{Enter}",
         false,
         1,
         "    Q [Y/N] ? ( По умолчанию - N )",
         "77776eeeeeee66" + shownDefault},
        {" [",
         {.keys = "Y/N", .closing = "]", .tail = " ?", .tailColour = DosColour::Yellow},
         YesNoDefault::No,
         "y",
         true,
         1,
         " [Y/N] ?( По умолчанию - N )",
         "66aaa6ee" + shownDefault},
    };
    for (const Case& c : cases) {
        HeadlessSession session(c.keys);
        // Starts as the opposite of the expected answer, so the check passes only if the call's
        // result replaced it.
        bool yes = !c.yes;
        ASSERT_TRUE(session.run([&](platform::Platform& p) {
            yes = shell::askYesNo(p, c.question, c.layout, c.answer);
        })) << c.text;
        EXPECT_EQ(yes, c.yes) << c.text;
        EXPECT_EQ(session.row(c.row), c.text);
        EXPECT_EQ(session.colours(c.row), c.colours) << c.text;
    }
}

}  // namespace

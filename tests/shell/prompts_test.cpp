/*
 * Drives the shell's question functions with scripted keys and checks what they return, what the
 * screen then holds and where the cursor rests. A HeadlessSession takes the whole key script up
 * front; run hands a Platform to the lambda and must return true before the results are looked at.
 * Text in braces names a special key, other characters are typed as they stand. Rows count from 1,
 * and colours gives one hexadecimal digit per column, so 6 is brown and e is yellow. A question
 * that refuses an answer reads on in the same script, so a refused entry needs a good one after
 * it.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/cp866_literal.h"
#include "shell/line_entry.h"
#include "shell/prompts.h"
#include "shell/yes_no_question.h"
#include "support/headless_session.h"

namespace {

using platform::DosColour;
using testing_support::HeadlessSession;

// Neither x nor the Enter after it ends the question: Enter offers the refused X, which is not
// among the allowed YN, so reading goes on until n.
TEST(ChooseKey, RefusedKeyBecomesTheShownDefaultUntilAnAllowedOne) {
    HeadlessSession session("x{Enter}n");
    std::string answer = "Y";
    ASSERT_TRUE(session.run([&](platform::Platform& p) { shell::chooseKey(p, "YN", answer); }));
    EXPECT_EQ(answer, "N");
    // The allowed key is taken without a redraw: the row still shows the refused X.
    EXPECT_EQ(session.row(1), "( По умолчанию - X )");
    // Twenty columns: 2 for the bracket and its blank, 15 for the words, 1 for the key in yellow,
    // 2 for the closing.
    EXPECT_EQ(session.colours(1), "66ddddddddddddddde66");
    EXPECT_EQ(session.screen.cursorRow(), 2);
    EXPECT_EQ(session.screen.colour(), DosColour::Brown);
}

TEST(ChooseKey, EnterKeepsTheDefaultAndLowerCaseIsUpperCased) {
    // Up and F1 give no character that could be taken, so the third script still ends with y.
    for (auto [script, expected] : {std::pair{"{Enter}", "Y"}, {"n", "N"}, {"{Up}{F1}y", "Y"}}) {
        HeadlessSession session(script);
        std::string answer = "Y";
        ASSERT_TRUE(session.run([&](platform::Platform& p) { shell::chooseKey(p, "YN", answer); }))
            << script;
        EXPECT_EQ(answer, expected) << script;
    }
}

TEST(AskYesNo, StoresMinusOneForYesAndZeroForNo) {
    HeadlessSession session("{Enter}n");
    std::int16_t flag = 1;
    ASSERT_TRUE(session.run([&](platform::Platform& p) {
        EXPECT_EQ(shell::askYesNoFlag(p, "Включить музыку? "_cp866, flag), -1);
        EXPECT_EQ(shell::askYesNoFlag(p, "Включить музыку? "_cp866, flag), 0);
    }));
    EXPECT_EQ(flag, 0);
    // An empty row comes before each question, so the two stand in rows 2 and 4.
    EXPECT_EQ(session.row(2), "Включить музыку? [Y/N]( По умолчанию - Y )");
    EXPECT_EQ(session.row(4), "Включить музыку? [Y/N]( По умолчанию - Y )");
}

TEST(EnterText, TypedTextIsUpperCasedAndEnterKeepsTheDefault) {
    HeadlessSession session("ab 1{Enter}{Enter}");
    std::string value = "OLD";
    ASSERT_TRUE(session.run([&](platform::Platform& p) {
        shell::enterText(p, "Name ", value, 2);
        EXPECT_EQ(value, "AB 1");
        shell::enterText(p, "Name ", value, 2);
    }));
    EXPECT_EQ(value, "AB 1");
    // The typed text stays in lower case on the screen; the stored value is what gets upper-cased.
    EXPECT_EQ(session.row(1), "  Name ( По умолчанию - OLD ) ab 1");
    // Nine columns for the indented question and opening bracket, 15 for the words, 3 for OLD,
    // then the closing bracket between its blanks.
    EXPECT_EQ(session.colours(1).substr(0, 30), "666666666dddddddddddddddeee666");
    EXPECT_EQ(session.row(2), "  Name ( По умолчанию - AB 1 )");
}

TEST(EnterNumber, ReadsTheNumberAtTheStartOfTheField) {
    struct Case {
        const char* typed;
        float expected;
    };
    // Reading stops at the first character that cannot continue the number: 1-2 gives 1, and a
    // field with no digits before that point, such as E5, gives 0. An empty field keeps the
    // default 8. 1e99 exceeds the range of float, so it is refused and the 5 after it is read.
    const Case cases[] = {
        {"12.5", 12.5f},  {"-3E-2", -0.03f}, {"1-2", 1.0f},   {".", 0.0f}, {"-", 0.0f},
        {"1e3", 1000.0f}, {"E5", 0.0f},      {"  7  ", 7.0f}, {"", 8.0f},  {"1e99{Enter}5", 5.0f},
    };
    for (const Case& c : cases) {
        HeadlessSession session(std::string(c.typed) + "{Enter}");
        float value = 8;
        ASSERT_TRUE(session.run([&](platform::Platform& p) { shell::enterNumber(p, "V", value); }))
            << c.typed;
        EXPECT_EQ(value, c.expected) << c.typed;
    }
}

// A plus in front, a letter after digits or a slash brings the whole question back on the next
// row. The comma gets a message and a bare row instead.
TEST(EnterNumber, WrongCharactersAskAgainAndACommaIsRedoneWithoutTheQuestion) {
    HeadlessSession session("+5{Enter}12a{Enter}1/2{Enter}1,2{Enter}4{Enter}");
    float value = 8;
    ASSERT_TRUE(session.run([&](platform::Platform& p) { shell::enterNumber(p, "V", value); }));
    EXPECT_EQ(value, 4.0f);
    EXPECT_EQ(session.rows(1, 6),
              "    V( По умолчанию =  8 ) +5\n"
              "    V( По умолчанию =  8 ) 12a\n"
              "    V( По умолчанию =  8 ) 1/2\n"
              "    V( По умолчанию =  8 ) 1,2\n"
              "Redo from start\n"
              "4");
    EXPECT_EQ(session.colours(1).substr(0, 6), "bbbbb6");
}

TEST(EnterBoundedNumber, AcceptsBothBoundsAndAsksAgainOutsideThem) {
    struct Case {
        const char* script;
        float expected;
        std::int16_t changed;
    };
    // Both ends belong to the range: 0 and 360 pass, while -0.1 and 360.1 are asked again.
    const Case cases[] = {
        {"0{Enter}", 0.0f, -1},
        {"360{Enter}", 360.0f, -1},
        {"-0.1{Enter}360.1{Enter}90{Enter}", 90.0f, -1},
        {"45{Enter}", 45.0f, 0},  // the same value as the default changes nothing
        {"{Enter}", 45.0f, 0},
    };
    for (const Case& c : cases) {
        HeadlessSession session(c.script);
        float value = 45;
        std::int16_t changed = 0;
        ASSERT_TRUE(session.run([&](platform::Platform& p) {
            shell::enterBoundedNumber(p, value, "A", 0, 360, changed);
        })) << c.script;
        EXPECT_EQ(value, c.expected) << c.script;
        EXPECT_EQ(changed, c.changed) << c.script;
    }
}

TEST(EnterInteger, TakesOnlyDigitsAndStaysInSixteenBits) {
    struct Case {
        const char* script;
        std::int16_t expected;
        int questions;  // how often the question was shown
    };
    // A sign is refused even where the number would fit; 40000 is refused because it exceeds
    // 32767.
    const Case cases[] = {
        {"007{Enter}", 7, 1},
        {"-1{Enter}+1{Enter}3{Enter}", 3, 3},
        {"40000{Enter}32767{Enter}", 32767, 2},
        {"{Enter}", 4, 1},
    };
    for (const Case& c : cases) {
        HeadlessSession session(c.script);
        std::int16_t value = 4;
        ASSERT_TRUE(session.run([&](platform::Platform& p) { shell::enterInteger(p, "N", value); }))
            << c.script;
        EXPECT_EQ(value, c.expected) << c.script;
        // The last question stands in row c.questions and still offers 4, so a refused entry does
        // not become the default as it does in chooseKey.
        EXPECT_TRUE(session.row(c.questions).starts_with("N ( По умолчанию - 4 )")) << c.script;
    }
}

TEST(ReadField, RefusedFieldsSayRedoFromStartAndOverflow) {
    // abc is no number and gets one line of complaint; 40000 is a number but too large, so
    // Overflow comes first. -32768, the smallest 16-bit value, passes.
    HeadlessSession session("abc{Enter}40000{Enter}-32768{Enter}");
    std::int16_t value = 0;
    ASSERT_TRUE(session.run(
        [&](platform::Platform& p) { value = shell::readField<std::int16_t>(p, false); }));
    EXPECT_EQ(value, -32768);
    EXPECT_EQ(session.rows(1, 6), "abc\nRedo from start\n40000\nOverflow\nRedo from start\n-32768");
}

TEST(ReadField, TextFieldsTakeQuotesAndRefuseAComma) {
    struct Case {
        const char* script;
        const char* expected;
    };
    // Blanks around the text are dropped, and quotes protect a comma. Without them the comma
    // refuses the whole field, so nothing of a,b is kept.
    const Case cases[] = {
        {"  DATA  {Enter}", "DATA"},
        {"\"a, b\"{Enter}", "a, b"},
        {"a,b{Enter}c{Enter}", "c"},
        {"{Enter}", ""},
    };
    for (const Case& c : cases) {
        HeadlessSession session(c.script);
        std::string value;
        ASSERT_TRUE(session.run([&](platform::Platform& p) {
            value = shell::readField<std::string>(p, false);
        })) << c.script;
        EXPECT_EQ(value, c.expected) << c.script;
    }
}

TEST(LineEntry, EditsWithBackspaceAndEscAndIgnoresOtherKeys) {
    // Step by step: ab, a, ac; Left, F5 and the control character change nothing; Esc empties the
    // line; two backspaces remove xy and the third finds nothing to remove; z remains.
    HeadlessSession session(
        "ab{Backspace}c{Left}{F5}\x01{Esc}xy{Backspace}{Backspace}{Backspace}z{Enter}");
    std::string line;
    ASSERT_TRUE(session.run([&](platform::Platform& p) { line = shell::readLine(p); }));
    EXPECT_EQ(line, "z");
    EXPECT_EQ(session.row(1), "z");
    EXPECT_EQ(session.screen.cursorRow(), 2);
}

TEST(LineEntry, LongLinesWrapAndStopAtTheLimit) {
    std::string script(300, 'x');
    HeadlessSession session(script + "{Backspace}{Enter}");
    std::string line;
    ASSERT_TRUE(session.run([&](platform::Platform& p) { line = shell::readLine(p); }));
    // Keys past the limit are dropped, so the backspace shortens a full line by one. Three rows of
    // 80 and 14 more make 254.
    EXPECT_EQ(line.size(), shell::LINE_LIMIT - 1);
    EXPECT_EQ(session.row(1), std::string(80, 'x'));
    EXPECT_EQ(session.row(4), std::string(14, 'x'));
}

TEST(ShowDiskNotDefined, BeepsAndShowsTheMessage) {
    HeadlessSession session("");
    ASSERT_TRUE(session.run(shell::showDiskNotDefined));
    EXPECT_EQ(session.sound.beeps, 1);
    EXPECT_EQ(session.row(2), "                   Д И С К   Н Е   О П Р Е Д Е Л Е Н !!!");
    EXPECT_EQ(session.colours(2).substr(19, 3), "aaa");
    EXPECT_EQ(session.screen.cursorRow(), 3);
}

}  // namespace

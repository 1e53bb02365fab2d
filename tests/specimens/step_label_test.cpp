/*
 * Checks how a cleaning step's label is entered and how it is split up afterwards. The dialogue
 * tests feed scripted keys to enterStepLabel, which edits the label it is given, and then compare
 * both the label and the text left on the screen. The last test needs no session: it passes labels
 * straight to the functions that take the kind and the number out of them.
 */
#include <gtest/gtest.h>

#include "specimens/step_label.h"
#include "support/headless_session.h"

namespace {

using testing_support::HeadlessSession;

// The two yes/no questions have opposite senses. After NRM or ARN, "n" rejects the label and asks
// again; after an unknown kind such as X20, "n" declines the change and keeps it. Enter means yes
// in both, and "y" or "n" needs no Enter. T and T6500 are both refused for their length, with one
// and five characters, while the four of T650 are accepted.
TEST(StepLabel, AcceptedLabels) {
    struct Case {
        const char* before;
        const char* keys;
        const char* label;
        int lengthMessages;
        int kindWarnings;
        int tabMessages = 0;
    };
    const Case cases[] = {
        {"", "T650{Enter}", "T650", 0, 0},
        {"", "t650{Enter}", "T650", 0, 0},
        {"T650", "{Enter}", "T650", 0, 0},
        {"", "m100{Enter}", "M100", 0, 0},
        {"", "NRM{Enter}{Enter}", "NRM", 0, 0},
        {"", "arn{Enter}nT100{Enter}", "T100", 0, 0},
        {"", "X20{Enter}n", "X20", 0, 1},
        {"", "X20{Enter}yT20{Enter}", "T20", 0, 1},
        {"", "X20{Enter}{Enter}T20{Enter}", "T20", 0, 1},
        {"", "T{Enter}T6500{Enter}T65{Enter}", "T65", 2, 0},
        {"", "{Enter}T1{Enter}", "T1", 1, 0},
        {"NRM ", "{Enter}n", "NRM ", 0, 1},  // a label read back with its filling blank
        // A tab has no column in the label's field: refused, and asked again.
        {"", "T{Tab}50{Enter}T50{Enter}", "T50", 0, 0, 1},
    };
    for (const Case& c : cases) {
        HeadlessSession session(c.keys);
        std::string label = c.before;
        EXPECT_TRUE(session.run([&](platform::Platform& p) {
            specimens::enterStepLabel(p, label);
        })) << c.keys;
        EXPECT_EQ(label, c.label) << c.keys;
        const std::string screen = session.rows(1, 25);
        // Counts every showing of a message, so a refusal that appears twice or not at all fails
        // the case. It works only while the whole dialogue fits on the 25 rows.
        auto count = [&](std::string_view text) {
            int n = 0;
            for (auto at = screen.find(text); at != std::string::npos;
                 at = screen.find(text, at + 1)) {
                ++n;
            }
            return n;
        };
        EXPECT_EQ(count("Число знаков не должно быть меньше 2 и больще 5"), c.lengthMessages)
            << c.keys;
        EXPECT_EQ(count("Необходимо указать вид чистки"), c.kindWarnings) << c.keys;
        EXPECT_EQ(count("    ТАБУЛЯЦИЯ В ПАРАМЕТРЕ ЧИСТКИ НЕДОПУСТИМА !!!"), c.tabMessages)
            << c.keys;
    }
}

TEST(StepLabel, TheQuestionsOfTheDialogue) {
    // The keys stop before the last question is answered, so the run does not end. Each entry
    // becomes the next default even when it was refused: T650, then T, then X20.
    HeadlessSession session("T{Enter}X20{Enter}{Enter}NRM{Enter}");
    std::string label = "T650";
    EXPECT_FALSE(session.run([&](platform::Platform& p) { specimens::enterStepLabel(p, label); }));
    EXPECT_EQ(session.rows(1, 7),
              "    Параметр чистки ( По умолчанию - T650 ) T\n"
              "    Число знаков не должно быть меньше 2 и больще 5\n"
              "    Параметр чистки ( По умолчанию - T ) X20\n"
              "    Необходимо указать вид чистки (Температура,Магнитное поле) пример:T650,M100\n"
              "    Вы хотите изменить параметр [Y/N] ? ( По умолчанию - Y )\n"
              "    Параметр чистки ( По умолчанию - X20 ) NRM\n"
              "    Вас устраивает параметр [Y/N] ? ( По умолчанию - Y )");
    // The blanks on both sides of [Y/N] share its colour, which makes seven cells of 'a' and not
    // five.
    EXPECT_EQ(session.colours(7).substr(4, 32), std::string(23, '6') +
                                                    "aaaaaaa"
                                                    "66");
}

}  // namespace

// The parts of a label as the screens and the decay curve take them, including labels read
// back from a file with the blanks of their 4-column field.
TEST(StepLabel, TakenApart) {
    struct Case {
        const char* label;
        const char* kind;
        const char* withoutKind;
        float parameter;
    };
    // The kind is the first character whatever it is, even a blank, and the rest is cut to three
    // characters with its blanks kept. Text that is not a number, such as "RM" or "T50" after a
    // blank, gives the parameter 0.
    const Case cases[] = {
        {"T650", "T", "650", 650},
        {"M5", "M", "5", 5},
        {"M5  ", "M", "5  ", 5},
        {"NRM", "N", "RM", 0},
        {"NRM ", "N", "RM ", 0},
        {"T", "T", "", 0},
        {"", "", "", 0},
        {"T12", "T", "12", 12},
        {" T50", " ", "T50", 0},
        {"T6500", "T", "650", 500},  // too long for the field: only its last three count
    };
    for (const Case& c : cases) {
        EXPECT_EQ(specimens::stepKind(c.label), c.kind) << c.label;
        EXPECT_EQ(specimens::stepWithoutKind(c.label), c.withoutKind) << c.label;
        EXPECT_EQ(specimens::cleaningParameter(c.label), c.parameter) << c.label;
    }
}

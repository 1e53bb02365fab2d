// Every transition of the position dialog, row by row of its state table.
#include <gtest/gtest.h>

#include "measure/position_dialog_steps.h"

namespace {

using measure::AcceptanceAnswer;
using measure::DialogEvent;
using measure::DialogState;
using measure::DialogStep;
using measure::Reduction;
using platform::Key;

constexpr Key key(unsigned char code) {
    return Key::character(code);
}

// nextDialogStep is given only the step, the event and N, so each row stands alone and needs no
// screen, keys or instrument. A case fails under its own row name.
TEST(PositionDialogSteps, EveryRowOfTheStateTable) {
    struct Case {
        const char* row;
        DialogStep from;
        DialogEvent event;
        // The number of positions. The digits 1 to N choose a position at the prompt, so the same
        // key can be good or ignored: 6 is read when N is 6, while 5 is ignored when N is 4.
        int N;
        DialogStep to;
    };
    // Position 2 is neither the first nor the last, so a row that loses it or resets it to 1
    // shows.
    const DialogStep prompt2{DialogState::Prompt, 2};
    // The position changes its meaning with the state. At the prompt and while reading it is the
    // place to measure; in the acceptance state it is the answer that Enter stands for. Hence 0 at
    // the prompt carries the pending 2 over as the default, a result at the last position offers
    // 0, and an answer outside 0 to N comes back as the next default. A result at N leads to
    // acceptance even if earlier positions were skipped, since the step knows nothing of them.
    const Case cases[] = {
        {"prompt, 0", prompt2, key('0'), 4, {DialogState::Acceptance, 2}},
        {"prompt, Esc", prompt2, key(platform::KEY_ESC), 4, {DialogState::Left, 2}},
        {"prompt, digit 3", prompt2, key('3'), 4, {DialogState::Reading, 3}},
        {"prompt, digit 1", prompt2, key('1'), 4, {DialogState::Reading, 1}},
        {"prompt, digit N", prompt2, key('4'), 4, {DialogState::Reading, 4}},
        {"prompt, digit 6 of 6", prompt2, key('6'), 6, {DialogState::Reading, 6}},
        {"prompt, Enter", prompt2, key(platform::KEY_ENTER), 4, {DialogState::Reading, 2}},
        {"prompt, digit above N", prompt2, key('5'), 4, prompt2},
        {"prompt, 7 with six", prompt2, key('7'), 6, prompt2},
        {"prompt, 2 with one", {DialogState::Prompt, 1}, key('2'), 1, {DialogState::Prompt, 1}},
        {"prompt, letter", prompt2, key('x'), 4, prompt2},
        {"prompt, colon after the digits", prompt2, key(':'), 6, prompt2},
        {"prompt, blank", prompt2, key(' '), 4, prompt2},
        {"prompt, F1", prompt2, Key::extended(platform::ScanCode::F1), 4, prompt2},
        {"reading, no result",
         {DialogState::Reading, 3},
         Reduction::NoResult,
         4,
         {DialogState::Prompt, 3}},
        {"reading, result, p < N",
         {DialogState::Reading, 3},
         Reduction::Result,
         4,
         {DialogState::Prompt, 4}},
        {"reading, result, p = N",
         {DialogState::Reading, 4},
         Reduction::Result,
         4,
         {DialogState::Acceptance, 0}},
        {"reading, result, p = N of six",
         {DialogState::Reading, 6},
         Reduction::Result,
         6,
         {DialogState::Acceptance, 0}},
        {"acceptance, 0",
         {DialogState::Acceptance, 2},
         AcceptanceAnswer{0},
         4,
         {DialogState::Accepted, 0}},
        {"acceptance, 1",
         {DialogState::Acceptance, 0},
         AcceptanceAnswer{1},
         4,
         {DialogState::Prompt, 1, true}},
        {"acceptance, N",
         {DialogState::Acceptance, 0},
         AcceptanceAnswer{4},
         4,
         {DialogState::Prompt, 4, true}},
        {"acceptance, above N",
         {DialogState::Acceptance, 0},
         AcceptanceAnswer{5},
         4,
         {DialogState::Acceptance, 5}},
        {"acceptance, far above N",
         {DialogState::Acceptance, 0},
         AcceptanceAnswer{32767},
         6,
         {DialogState::Acceptance, 32767}},
        {"acceptance, negative",
         {DialogState::Acceptance, 0},
         AcceptanceAnswer{-1},
         4,
         {DialogState::Acceptance, -1}},
        // Events that belong to another state change nothing.
        {"prompt, answer", prompt2, AcceptanceAnswer{0}, 4, prompt2},
        {"reading, key", {DialogState::Reading, 1}, key('0'), 4, {DialogState::Reading, 1}},
        {"acceptance, result",
         {DialogState::Acceptance, 3},
         Reduction::Result,
         4,
         {DialogState::Acceptance, 3}},
        {"accepted, key",
         {DialogState::Accepted, 0},
         key(platform::KEY_ENTER),
         4,
         {DialogState::Accepted, 0}},
    };
    for (const Case& c : cases) {
        DialogStep got = measure::nextDialogStep(c.from, c.event, c.N);
        EXPECT_EQ(got.state, c.to.state) << c.row;
        EXPECT_EQ(got.position, c.to.position) << c.row;
        // The flag is checked in every row: it is set just where an answer from 1 to N leads back
        // to the prompt, and it has to stay false elsewhere.
        EXPECT_EQ(got.clearPrompts, c.to.clearPrompts) << c.row;
    }
}

}  // namespace

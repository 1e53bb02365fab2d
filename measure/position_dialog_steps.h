// The states of the position dialog and every transition between them, in one function: the
// dialog feeds it the key at the prompt, the outcome of the reduction after a reading and the
// answer to the acceptance question.
#pragma once

#include <variant>

#include "platform/key.h"

namespace measure {

enum class DialogState {
    Prompt,      // waiting for the key for `position`
    Reading,     // reading the instrument at `position`
    Acceptance,  // asking whether the result is accepted, `position` as the default answer
    Accepted,    // over: the latest result is returned
    Left,        // left with Esc: the screen is cleared and the latest result returned
};

struct DialogStep {
    DialogState state = DialogState::Prompt;
    int position = 1;
    // The acceptance question is still on the prompt rows and goes first.
    bool clearPrompts = false;
    friend bool operator==(const DialogStep&, const DialogStep&) = default;
};

// Whether the reduction after a reading had a result.
enum class Reduction { NoResult, Result };

struct AcceptanceAnswer {
    int answer = 0;
};

using DialogEvent = std::variant<platform::Key, Reduction, AcceptanceAnswer>;

// The step after `event` in `step`, for N positions (1 to 6). An event that does not belong to
// the state changes nothing.
DialogStep nextDialogStep(const DialogStep& step, const DialogEvent& event, int N);

}  // namespace measure

/*
 * Decides the dialog's next step from the current one and an event, without input, output or
 * memory of its own. The state picks the helper, and the event has to be of the kind this state
 * waits for; otherwise, and in Accepted and Left, the step comes back unchanged.
 */
#include "measure/position_dialog_steps.h"

namespace measure {
namespace {

DialogStep afterKey(const DialogStep& step, platform::Key key, int N) {
    if (key.isExtended()) {
        return {DialogState::Prompt, step.position};
    }
    if (key.code == '0') {
        return {DialogState::Acceptance, step.position};
    }
    if (key.code == platform::KEY_ESC) {
        return {DialogState::Left, step.position};
    }
    if (key.code == platform::KEY_ENTER) {
        return {DialogState::Reading, step.position};
    }
    // With N = 4 the key 3 starts a reading at 3, while 5 to 9 fall through to the same prompt.
    if (key.code >= '1' && key.code <= '9' && key.code - '0' <= N) {
        return {DialogState::Reading, key.code - '0'};
    }
    return {DialogState::Prompt, step.position};
}

// With N = 4 a result at 2 moves the prompt on to 3, and one at 4 asks for acceptance with 0, yes,
// as the default.
DialogStep afterReading(const DialogStep& step, Reduction reduction, int N) {
    if (reduction == Reduction::NoResult) {
        return {DialogState::Prompt, step.position};
    }
    if (step.position >= N) {
        return {DialogState::Acceptance, 0};
    }
    return {DialogState::Prompt, step.position + 1};
}

DialogStep afterAnswer(AcceptanceAnswer answer, int N) {
    if (answer.answer == 0) {
        return {DialogState::Accepted, 0};
    }
    if (answer.answer >= 1 && answer.answer <= N) {
        return {DialogState::Prompt, answer.answer, true};
    }
    // An answer such as -1 or N + 1 repeats the question and becomes its default.
    return {DialogState::Acceptance, answer.answer};
}

}  // namespace

DialogStep nextDialogStep(const DialogStep& step, const DialogEvent& event, int N) {
    if (step.state == DialogState::Prompt) {
        if (const auto* key = std::get_if<platform::Key>(&event)) {
            return afterKey(step, *key, N);
        }
    }
    if (step.state == DialogState::Reading) {
        if (const auto* reduction = std::get_if<Reduction>(&event)) {
            return afterReading(step, *reduction, N);
        }
    }
    if (step.state == DialogState::Acceptance) {
        if (const auto* answer = std::get_if<AcceptanceAnswer>(&event)) {
            return afterAnswer(*answer, N);
        }
    }
    return step;
}

}  // namespace measure

/*
 * Runs the position dialog as a loop over a state machine: the branch of the current state does
 * the input and output, and nextDialogStep alone picks the state that follows. A reading goes from
 * the instrument into the table, the table is reduced again as a whole, and the outcome drives
 * both the result row and the next step. The loop ends in Accepted or Left, and both hand back the
 * latest result.
 */
#include "measure/position_dialog.h"

#include <cstdint>

#include "measure/instrument_reader.h"
#include "measure/position_dialog_steps.h"
#include "measure/position_scheme.h"
#include "measure/position_screen.h"
#include "measure/position_tunes.h"
#include "measure/readout_probe.h"
#include "shell/prompts.h"

namespace measure {
namespace {

platform::SpecimenOrientation orientationOf(const specimens::SpecimenHeader& header) {
    return {header.a, header.b, header.s, header.d};
}

}  // namespace

MeasurementResult measurePositions(platform::Platform& platform, const shell::ProgramState& state,
                                   std::string_view name, std::string_view stepLabel,
                                   PositionReadings* readings) {
    platform::TextScreen& screen = platform.screen;
    const int N = measuredPositionCount(state.positionCount);
    drawPositionScreen(screen, state, name, stepLabel, N);
    PositionTable table;
    MeasurementResult latest;
    DialogStep step;
    bool faultShown = false;
    for (;;) {
        switch (step.state) {
            case DialogState::Prompt:
                if (step.clearPrompts) {
                    clearPromptRows(screen);
                }
                showPrompt(screen, step.position);
                step = nextDialogStep(step, platform.keyboard.readKey(), N);
                break;
            case DialogState::Reading: {
                const int p = step.position;
                // Reading is entered from the prompt alone, where the position lies between 1 and
                // N, and N is at most 6, so k stays inside the arrays.
                const auto k = static_cast<std::size_t>(p - 1);
                platform.bench.place(name, orientationOf(state.specimen.header), stepLabel, p);
                const ProbedPass pass = probePass(platform.ports);
                const auto& [reading, fault] = pass.checked;
                storeReading(table, p, reading);
                if (readings != nullptr) {
                    (*readings)[k] = pass;
                }
                // A pass with a port fault gets an empty tune, so that the beep of the fault
                // message is the sound heard.
                showPositionReading(platform, p, table.X[k], table.Y[k], table.Z[k],
                                    state.musicOn != 0 && !fault ? positionTune(p, N) : "");
                const std::optional<MeasurementResult> reduced = reducePositions(table, N, state);
                // A reduction without a result resets the latest one, so a result from before a
                // position was read again is not returned.
                latest = reduced.value_or(MeasurementResult{});
                showResultRow(screen, N, stepLabel, reduced, state.standardVolume);
                if (fault) {
                    showPortFault(platform, *fault);
                } else if (faultShown) {
                    clearPortFault(screen);
                }
                faultShown = fault.has_value();
                step = nextDialogStep(step, reduced ? Reduction::Result : Reduction::NoResult, N);
                break;
            }
            case DialogState::Acceptance: {
                // Starts as the default answer: 0 after the last position, the current position
                // when the question was asked with the 0 key, or the previous answer when that was
                // out of range.
                auto answer = static_cast<std::int16_t>(step.position);
                showAcceptance(screen);
                shell::enterInteger(platform, "", answer);
                step = nextDialogStep(step, AcceptanceAnswer{answer}, N);
                break;
            }
            case DialogState::Accepted:
                return latest;
            case DialogState::Left:
                screen.clear();
                return latest;
        }
    }
}

}  // namespace measure

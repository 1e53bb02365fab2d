#include "measure/measure_specimen.h"

#include <string>

#include "measure/advice_rows.h"
#include "measure/measurement_journal.h"
#include "measure/position_dialog.h"
#include "measure/result_screen.h"
#include "platform/cp866_literal.h"
#include "shell/number_text.h"
#include "shell/prompts.h"
#include "shell/yes_no_question.h"
#include "specimens/file_outcome.h"
#include "specimens/pmd_file.h"
#include "specimens/step_label.h"

namespace measure {

using platform::DosColour;

namespace {

void announceSpecimen(platform::TextScreen& screen, const shell::ProgramState& state) {
    const specimens::Specimen& specimen = state.specimen;
    screen.newLine();
    shell::printTwoColour(screen, "    ИЗМЕРЕНИЕ ОБРАЗЦА   "_cp866,
                          shell::numberText(state.listPosition), DosColour::LightBlue,
                          DosColour::Yellow);
    shell::printTwoColour(screen, ".", specimen.header.name, DosColour::Yellow,
                          DosColour::LightMagenta);
    shell::printTwoColour(screen, "    Предыдущее измерение - "_cp866,
                          specimen.lines.empty()
                              ? "отсутствует"_cp866
                              : std::string_view(specimen.lines.back().stepLabel),
                          DosColour::LightBlue, DosColour::Yellow);
    screen.newLine();
}

bool agreesToWrite(platform::Platform& platform) {
    static constexpr shell::YesNoLayout WRITE_QUESTION = {
        .column = 5, .keys = " [Y/N] ", .keysColour = DosColour::Yellow, .closing = "? "};
    return shell::askYesNo(platform, "Записать это измерение"_cp866, WRITE_QUESTION,
                           shell::YesNoDefault::Yes);
}

// After a failed write the question comes again, so that the operator can free the disk or
// lift the write protection and try once more, or answer N and note the values on the screen.
// The advisor's rows take the place of the two empty rows above the question.
void writeNewLine(platform::Platform& platform, shell::ProgramState& state, int adviceRows) {
    platform::TextScreen& screen = platform.screen;
    screen.setColour(DosColour::Brown);
    for (int row = adviceRows; row < 2; ++row) {
        screen.newLine();
    }
    while (agreesToWrite(platform)) {
        screen.newLine();
        shell::enterText(platform, "Коментарий ? "_cp866, state.specimen.lines.back().comment, 4);
        specimens::FileOutcome written =
            specimens::appendPmdLine(platform, state, state.specimen.header.name);
        if (written.ok) {
            journalWrittenLine(platform, state);
            return;
        }
        specimens::showFileFailure(platform, written);
    }
}

}  // namespace

void measureSpecimen(platform::Platform& platform, shell::ProgramState& state) {
    announceSpecimen(platform.screen, state);
    if (auto advised = advisedStep(state)) {
        state.currentStepLabel = *advised;
    }
    specimens::enterStepLabel(platform, state.currentStepLabel);
    PositionReadings readings;
    const MeasurementResult result = measurePositions(platform, state, state.specimen.header.name,
                                                      state.currentStepLabel, &readings);
    if (result.X == 0 && result.Y == 0 && result.Z == 0) {
        return;
    }
    state.specimen.lines.push_back(measurementLine(result, state.currentStepLabel));
    showMeasurementResult(platform.screen, state);
    const int adviceRows = showAdvice(platform.screen, state);
    // Before the line is written or left: the readings are kept even when it never is. A
    // failure to keep them shows under the result.
    journalMeasurement(platform, state, readings);
    writeNewLine(platform, state, adviceRows);
}

}  // namespace measure

#include "plots/fit_choice.h"

#include <algorithm>

#include "specimens/file_outcome.h"
#include "specimens/interpretation_file.h"
#include "specimens/step_selection.h"

namespace plots {
namespace {

std::vector<std::string> stepLabels(const specimens::Specimen& specimen) {
    std::vector<std::string> labels;
    labels.reserve(specimen.lines.size());
    for (const specimens::MeasurementLine& line : specimen.lines) {
        labels.push_back(line.stepLabel);
    }
    return labels;
}

// All steps of the specimen for a free line; the net stays as it was.
void startChoice(shell::ProgramState& state) {
    const specimens::Specimen& specimen = state.specimen;
    shell::FitChoice& choice = state.fitChoice;
    choice = {};
    choice.specimenName = specimen.header.name;
    choice.stepLabels = stepLabels(specimen);
    choice.last = std::max(specimen.lineCount() - 1, 0);
    choice.excluded.assign(specimen.lines.size(), false);
}

}  // namespace

bool fitChoiceShown(const shell::ProgramState& state) {
    const shell::FitChoice& choice = state.fitChoice;
    return !state.specimen.lines.empty() && choice.specimenName == state.specimen.header.name &&
           choice.stepLabels == stepLabels(state.specimen);
}

std::optional<PlotAction> applyFitKey(shell::ProgramState& state, platform::Key key) {
    static constexpr std::string_view FIT_KEYS = ",<.>[]-lapkh";
    if (key.isExtended() || FIT_KEYS.find(static_cast<char>(key.code)) == std::string_view::npos) {
        return std::nullopt;
    }
    if (key.code == 'h') {
        return PlotAction::FitHelp;
    }
    if (!fitChoiceShown(state)) {
        startChoice(state);
        if (key.code == 'k') {
            return PlotAction::Redraw;  // a fit nobody has seen yet is not kept
        }
    }
    shell::FitChoice& choice = state.fitChoice;
    if (key.code == 'k') {
        return PlotAction::KeepFit;
    }
    choice.kept = false;
    choice.keepFailure.clear();
    const int lastLine = state.specimen.lineCount() - 1;
    switch (key.code) {
        case ',':
        case '<':
            choice.cursor = std::max(choice.cursor - 1, 0);
            break;
        case '.':
        case '>':
            choice.cursor = std::min(choice.cursor + 1, lastLine);
            break;
        case '[':
            choice.first = choice.cursor;
            choice.last = std::max(choice.last, choice.first);
            break;
        case ']':
            choice.last = choice.cursor;
            choice.first = std::min(choice.first, choice.last);
            break;
        case '-':
            choice.excluded[choice.cursor] = !choice.excluded[choice.cursor];
            break;
        case 'l':
            choice.kind = specimens::FitKind::Line;
            break;
        case 'a':
            choice.kind = specimens::FitKind::AnchoredLine;
            break;
        case 'p':
            choice.kind = specimens::FitKind::Plane;
            break;
        default:
            break;
    }
    return PlotAction::Redraw;
}

specimens::SpecimenFit chosenFit(const shell::ProgramState& state) {
    const shell::FitChoice& choice = state.fitChoice;
    const specimens::Specimen& specimen = state.specimen;
    specimens::FitRequest request;
    request.firstStep = specimens::stepName(specimen, choice.first);
    request.lastStep = specimens::stepName(specimen, choice.last);
    for (int i = choice.first; i <= choice.last; ++i) {
        if (choice.excluded[i]) {
            request.excludedSteps.push_back(specimens::stepName(specimen, i));
        }
    }
    request.kind = choice.kind;
    request.coordinates = state.coordinateSystem;
    return specimens::fitSpecimen(specimen, request);
}

void keepChosenFit(platform::Platform& platform, shell::ProgramState& state) {
    const specimens::SpecimenFit fitted = chosenFit(state);
    if (!fitted.ok()) {
        platform.speaker.beep();  // the row under the picture says why there is no fit
        return;
    }
    const std::string folder = state.workDrive + state.workPath;
    const specimens::Interpretation record = specimens::interpretationOf(
        state.specimen, fitted, std::string(specimens::DEFAULT_COMPONENT), platform.clock.now());
    const specimens::KeepOutcome outcome =
        specimens::keepInterpretation(platform.files, folder, record);
    shell::FitChoice& choice = state.fitChoice;
    choice.kept = outcome.ok();
    choice.keptIn = state.coordinateSystem;
    choice.keepFailure.clear();
    if (!outcome.ok()) {
        const std::string path = specimens::interpretationFilePath(folder);
        // A file that cannot be read, or holds a row that cannot be, is not written over.
        choice.keepFailure = outcome.reading && outcome.error != platform::FileError::None
                                 ? specimens::readFailure(path, outcome.error).message
                                 : specimens::writeFailure(path, outcome.error).message;
        platform.speaker.beep();
    }
}

}  // namespace plots

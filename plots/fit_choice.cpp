#include "plots/fit_choice.h"

#include <algorithm>

#include "platform/cp866_literal.h"
#include "platform/dos_names.h"
#include "sites/interpretation_file.h"
#include "sites/step_selection.h"
#include "specimens/file_outcome.h"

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

// The letters of the analysis keys act in capitals too: no key of the old plots is one of
// these capitals (their cursor keys are extended keys, whatever their scan codes read as).
char fitKeyCode(platform::Key key) {
    static constexpr std::string_view CAPITALS = "LAPKH";
    const auto code = static_cast<char>(key.code);
    return CAPITALS.find(code) == std::string_view::npos ? code
                                                         : static_cast<char>(code - 'A' + 'a');
}

int lineOf(const specimens::Specimen& specimen, const std::string& step) {
    return static_cast<int>(sites::findStep(specimen, step).value_or(0));
}

// The steps and the kind of the kept fit, or all steps for a free line when there is none or
// its steps are gone (which the row above the fit then says); the net stays as it was.
void startChoice(shell::ProgramState& state, const std::optional<sites::KeptFit>& kept) {
    const specimens::Specimen& specimen = state.specimen;
    shell::FitChoice& choice = state.fitChoice;
    choice = {};
    choice.specimenName = specimen.header.name;
    choice.stepLabels = stepLabels(specimen);
    choice.last = std::max(specimen.lineCount() - 1, 0);
    choice.excluded.assign(specimen.lines.size(), false);
    if (kept && kept->stale) {
        choice.warning = std::string("СОХРАНЕННАЯ ИНТЕРПРЕТАЦИЯ "_cp866) +
                         kept->interpretation.component +
                         std::string(" УСТАРЕЛА: ЕЕ ШАГИ ИЗМЕНИЛИСЬ !!!"_cp866);
    } else if (kept) {
        const sites::Interpretation& record = kept->interpretation;
        choice.first = choice.cursor = lineOf(specimen, record.firstStep);
        choice.last = lineOf(specimen, record.lastStep);
        for (const std::string& step : record.excludedSteps) {
            choice.excluded[lineOf(specimen, step)] = true;
        }
        choice.kind = record.kind;
        choice.kept = true;
    }
}

}  // namespace

bool fitChoiceShown(const shell::ProgramState& state) {
    const shell::FitChoice& choice = state.fitChoice;
    // The name alone is not enough: after a step is added or removed, the stored indices would
    // point at other lines. Comparing the labels in order makes such a choice count as not shown.
    return !state.specimen.lines.empty() && choice.specimenName == state.specimen.header.name &&
           choice.stepLabels == stepLabels(state.specimen);
}

std::optional<sites::KeptFit> keptFitOf(const platform::Files& files,
                                        const shell::ProgramState& state) {
    auto read = sites::readInterpretations(files, state.workDrive + state.workPath);
    // Of two rows of one specimen the later is the fit, as for the site view and the commands.
    const auto kept = sites::distinctInterpretations(std::move(read.records));
    for (const sites::Interpretation& record : kept.records) {
        if (record.component == sites::DEFAULT_COMPONENT &&
            platform::sameIgnoringCase(record.specimen, state.specimen.header.name)) {
            return sites::KeptFit{record, sites::isStale(record, state.specimen)};
        }
    }
    return std::nullopt;
}

std::optional<PlotAction> applyFitKey(shell::ProgramState& state, platform::Key key,
                                      const std::optional<sites::KeptFit>& kept) {
    static constexpr std::string_view FIT_KEYS = ",<.>[]-lapkh";
    const char code = fitKeyCode(key);
    if (key.isExtended() || FIT_KEYS.find(code) == std::string_view::npos) {
        return std::nullopt;
    }
    if (code == 'h') {
        return PlotAction::FitHelp;
    }
    if (!fitChoiceShown(state)) {
        startChoice(state, kept);
        if (code == 'k') {
            return PlotAction::Redraw;  // a fit nobody has seen yet is not kept
        }
    }
    shell::FitChoice& choice = state.fitChoice;
    if (code == 'k') {
        return PlotAction::KeepFit;
    }
    const int lastLine = state.specimen.lineCount() - 1;
    if (code == ',' || code == '<') {
        choice.cursor = std::max(choice.cursor - 1, 0);
        return PlotAction::Redraw;
    }
    if (code == '.' || code == '>') {
        choice.cursor = std::min(choice.cursor + 1, lastLine);
        return PlotAction::Redraw;
    }
    // The fit changes: it is no longer the one kept.
    choice.kept = false;
    choice.warning.clear();
    switch (code) {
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

std::optional<PlotAction> applyFitPointer(shell::ProgramState& state,
                                          const platform::PointerEvent& pointer,
                                          std::optional<int> step,
                                          const std::optional<sites::KeptFit>& kept) {
    using Button = platform::PointerEvent::Button;
    if (pointer.button == Button::WheelUp || pointer.button == Button::WheelDown) {
        return applyFitKey(
            state, platform::Key::character(pointer.button == Button::WheelUp ? ',' : '.'), kept);
    }
    if (!step || *step < 0 || *step >= state.specimen.lineCount()) {
        return std::nullopt;
    }
    if (!fitChoiceShown(state)) {
        startChoice(state, kept);  // as the first analysis key would, before the cursor moves
    }
    state.fitChoice.cursor = *step;
    const char key = pointer.button == Button::Right ? '-' : pointer.shift ? ']' : '[';
    return applyFitKey(state, platform::Key::character(static_cast<unsigned char>(key)), kept);
}

sites::SpecimenFit chosenFit(const shell::ProgramState& state) {
    const shell::FitChoice& choice = state.fitChoice;
    const specimens::Specimen& specimen = state.specimen;
    const sites::StepIndex steps(specimen);
    sites::FitRequest request;
    request.firstStep = steps.name(choice.first);
    request.lastStep = steps.name(choice.last);
    for (int i = choice.first; i <= choice.last; ++i) {
        if (choice.excluded[i]) {
            request.excludedSteps.push_back(steps.name(i));
        }
    }
    request.kind = choice.kind;
    request.coordinates = state.coordinateSystem;
    return sites::fitSpecimen(specimen, request);
}

std::optional<sites::SpecimenFit> shownFit(const shell::ProgramState& state) {
    return fitChoiceShown(state) ? std::optional(chosenFit(state)) : std::nullopt;
}

void keepChosenFit(platform::Platform& platform, shell::ProgramState& state) {
    const sites::SpecimenFit fitted = chosenFit(state);
    if (!fitted.ok()) {
        platform.speaker.beep();  // the row under the picture says why there is no fit
        return;
    }
    const std::string folder = state.workDrive + state.workPath;
    const sites::Interpretation record = sites::interpretationOf(
        state.specimen, fitted, std::string(sites::DEFAULT_COMPONENT), platform.clock.now());
    const sites::KeepOutcome outcome = sites::keepInterpretation(platform.files, folder, record);
    shell::FitChoice& choice = state.fitChoice;
    choice.kept = outcome.ok();
    choice.replacedAnother = outcome.replaced.has_value();
    choice.warning.clear();
    if (!outcome.ok()) {
        const std::string path = sites::interpretationFilePath(folder);
        // A file that cannot be read, or holds a row that cannot be, is not written over.
        choice.warning = outcome.reading && outcome.error != platform::FileError::None
                             ? specimens::readFailure(path, outcome.error).message
                             : specimens::writeFailure(path, outcome.error).message;
        platform.speaker.beep();
    }
}

}  // namespace plots

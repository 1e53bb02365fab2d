#include "plots/fit_choice.h"

#include <algorithm>

#include "analysis/step_vectors.h"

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
        case 'k':
            return PlotAction::KeepFit;
        default:
            break;
    }
    return PlotAction::Redraw;
}

ChosenFit chosenFit(const shell::ProgramState& state) {
    const shell::FitChoice& choice = state.fitChoice;
    const std::vector<analysis::Vec3> all =
        analysis::stepVectors(state.specimen, state.coordinateSystem);
    std::vector<int> lines;
    std::vector<analysis::Vec3> steps;
    for (int i = choice.first; i <= choice.last && i < static_cast<int>(all.size()); ++i) {
        if (!choice.excluded[i]) {
            lines.push_back(i);
            steps.push_back(all[i]);
        }
    }
    return {lines, analysis::fitSteps(steps, choice.kind)};
}

}  // namespace plots

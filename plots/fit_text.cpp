#include "plots/fit_text.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/decay.h"
#include "analysis/step_vectors.h"
#include "platform/cp866_literal.h"
#include "plots/analysis_number.h"
#include "plots/plot_text.h"
#include "shell/prompts.h"
#include "sites/interpretation_file.h"

namespace plots {
namespace {

using platform::DosColour;

// Before the labels of a page of the step line after the first.
constexpr std::string_view EARLIER_STEPS = "... ";

std::string_view kindName(specimens::FitKind kind) {
    switch (kind) {
        case specimens::FitKind::Line:
            return "Прямая"_cp866;
        case specimens::FitKind::AnchoredLine:
            return "Прямая через 0"_cp866;
        case specimens::FitKind::Plane:
            break;
    }
    return "Плоскость (полюс)"_cp866;
}

std::string_view refusalWords(analysis::Refusal refusal) {
    switch (refusal) {
        case analysis::Refusal::TooFewSteps:
            return "МАЛО ТОЧЕК !!!"_cp866;
        case analysis::Refusal::ZeroVector:
            return "НУЛЕВОЙ ВЕКТОР !!!"_cp866;
        default:
            break;
    }
    return "НЕТ НАПРАВЛЕНИЯ !!!"_cp866;
}

// Cuts trailing blanks only: "T20  " ends at index 2 and gives "T20". A label that is empty or all
// blanks has no such end and becomes "?", so the range on the fit row still shows both its ends.
std::string trimmed(const std::string& label) {
    const std::size_t end = label.find_last_not_of(' ');
    return end == std::string::npos ? std::string("?") : label.substr(0, end + 1);
}

// Per line of the step line: the cursor light cyan, steps of the fit yellow, steps left out
// red, the others white.
std::vector<DosColour> fitStepColours(const shell::ProgramState& state) {
    const shell::FitChoice& choice = state.fitChoice;
    std::vector<DosColour> colours(state.specimen.lines.size(), DosColour::White);
    // A range that runs past the specimen's lines is cut at the last line, and a first step after
    // the last colours nothing. The excluded list needs an entry for each step coloured here.
    for (int i = choice.first; i <= choice.last && i < static_cast<int>(colours.size()); ++i) {
        colours[i] = choice.excluded[i] ? DosColour::Red : DosColour::Yellow;
    }
    // Set last so that the cursor covers yellow or red: with five steps, a fit from 1 to 3, step 2
    // left out and the cursor on 3, the colours are white, yellow, red, light cyan, white. The
    // cursor must be the index of an existing line, so the specimen cannot be empty.
    colours[choice.cursor] = DosColour::LightCyan;
    return colours;
}

// Where the step line of a long series starts: the pages of the step line follow each other,
// each with as many labels as its rows hold, every one but the first after EARLIER_STEPS; the
// page shown is the one with the cursor, so that the keys only ever act on a step in sight.
std::size_t pageHoldingCursor(const shell::ProgramState& state, int rowCount) {
    const auto cursor = static_cast<std::size_t>(state.fitChoice.cursor);
    std::size_t first = 0;
    for (;;) {
        platform::TextScreen page;  // its first rows stand for the step line's
        if (first > 0) {
            page.print(EARLIER_STEPS);
        }
        const std::size_t end = printStepLabels(page, state, first, rowCount);
        if (cursor < end || end == first) {
            return first;
        }
        first = end;
    }
}

struct KeepRow {
    std::string words;
    DosColour colour;
};

// At namespace scope: clang 14 crashes on these literals as a local variable's initialiser.
constexpr std::string_view REPLACED_ANOTHER = " вместо прежней"_cp866;

// What the row above the fit says: a warning of the choice, or where the fit shown was kept.
std::optional<KeepRow> keepRowOf(const shell::ProgramState& state) {
    const shell::FitChoice& choice = state.fitChoice;
    if (!choice.warning.empty()) {
        return KeepRow{choice.warning, DosColour::LightRed};
    }
    if (choice.kept) {
        return KeepRow{std::string("Сохранено как "_cp866) + std::string(sites::DEFAULT_COMPONENT) +
                           std::string(choice.replacedAnother ? REPLACED_ANOTHER : "") +
                           std::string(" в "_cp866) +
                           sites::interpretationFilePath(state.workDrive + state.workPath),
                       DosColour::LightGreen};
    }
    return std::nullopt;
}

}  // namespace

void printFitStepLine(platform::TextScreen& text, const shell::ProgramState& state,
                      std::vector<StepLabelPlace>* placed) {
    const int lastRow = keepRowOf(state) ? state.textRows - 2 : state.textRows - 1;
    const std::size_t first = pageHoldingCursor(state, lastRow - (state.textRows - 2) + 1);
    text.locate(state.textRows - 2, 1);
    text.setColour(DosColour::White);
    if (first > 0) {
        text.print(EARLIER_STEPS);
    }
    printStepLabels(text, state, first, lastRow, fitStepColours(state), placed);
}

void printFitRow(platform::TextScreen& text, const shell::ProgramState& state,
                 const sites::SpecimenFit& fit) {
    const shell::FitChoice& choice = state.fitChoice;
    const auto& lines = state.specimen.lines;
    text.locate(state.textRows, 1);
    shell::printTwoColour(
        text, kindName(choice.kind),
        " " + trimmed(lines[choice.first].stepLabel) + "-" + trimmed(lines[choice.last].stepLabel),
        DosColour::LightGreen, DosColour::White);
    const int n = static_cast<int>(fit.lines.size());
    printAnalysisValue(text, "  n=", "##", n);
    if (!fit.fit.ok()) {
        text.setColour(DosColour::LightRed);
        text.print("  ");
        text.print(refusalWords(fit.fit.refusal));
        return;
    }
    printAnalysisValue(text, "  D=", "###.#", fit.fit->direction.declination);
    printAnalysisValue(text, "  I=", "###.#", fit.fit->direction.inclination);
    printAnalysisValue(text, "  MAD=", "##.#", fit.fit->madDeg);
    if (fit.fit->dangDeg) {
        printAnalysisValue(text, "  DANG=", "##.#", *fit.fit->dangDeg);
    }
}

void printKeepRow(platform::TextScreen& text, const shell::ProgramState& state) {
    const std::optional<KeepRow> row = keepRowOf(state);
    if (!row) {
        return;
    }
    // Never into the last column, which would move the cursor on.
    std::string words = row->words;
    words.resize(platform::TextScreen::COLUMNS - 1, ' ');
    text.locate(state.textRows - 1, 1);
    text.setColour(row->colour);
    text.print(words);
}

void printStepAndFitRows(platform::TextScreen& text, const shell::ProgramState& state,
                         const std::optional<sites::SpecimenFit>& fit) {
    if (fit) {
        printFitStepLine(text, state);
        printFitRow(text, state, *fit);
        printKeepRow(text, state);
    } else {
        printStepLine(text, state);
    }
}

std::optional<int> stepLabelAt(const shell::ProgramState& state,
                               const platform::PointerEvent& pointer) {
    // The step line printed again where nothing is shown, as the plot printed it.
    platform::TextScreen shownText;
    platform::GraphicsScreen shown{shownText};
    shown.enterGraphicsMode();
    std::vector<StepLabelPlace> placed;
    if (fitChoiceShown(state)) {
        printFitStepLine(shown.text(), state, &placed);
    } else {
        printStepLine(shown.text(), state, 0, {}, &placed);
    }
    const int cell =
        pointer.y / platform::GraphicsScreen::CELL_HEIGHT * platform::TextScreen::COLUMNS +
        pointer.x / platform::GraphicsScreen::CELL_WIDTH;
    for (const StepLabelPlace& label : placed) {
        if (cell >= label.firstCell && cell <= label.lastCell) {
            return label.line;
        }
    }
    return std::nullopt;
}

void printMedianDestructiveField(platform::TextScreen& text, const specimens::Specimen& specimen,
                                 TextCell at) {
    std::vector<analysis::Treatment> treatments;
    for (const specimens::MeasurementLine& line : specimen.lines) {
        treatments.push_back(analysis::treatmentOf(line.stepLabel));
    }
    const auto mdf = analysis::medianDestructiveField(
        analysis::stepVectors(specimen, specimens::CoordinateSystem::Specimen), treatments);
    text.locate(at.row, at.column);
    if (!mdf.ok()) {
        shell::printTwoColour(text, "MDF", " -", DosColour::LightGreen, DosColour::Yellow);
        return;
    }
    printAnalysisValue(text, "MDF=", "###", mdf->value, DosColour::LightGreen);
    text.setColour(DosColour::LightMagenta);
    text.print(mdf->kind == analysis::Treatment::Kind::Thermal ? "°C"_cp866 : "mT");
}

}  // namespace plots

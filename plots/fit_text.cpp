/*
 * Prints under the plots what the analysis keys chose and what came of it, and the MDF in a row
 * the caller names. All of it is read from the state or the arguments, and the state is left
 * unchanged. printFitRow takes a finished fit, which must come from the same choice, because the
 * step labels are read from the state and the numbers from the fit. With 25 text rows the step
 * line may use rows 23 and 24, the keep message then covers row 24, and the fit has row 25.
 */
#include "plots/fit_text.h"

#include <string>
#include <string_view>

#include "analysis/decay.h"
#include "analysis/step_vectors.h"
#include "platform/cp866_literal.h"
#include "shell/output_template.h"
#include "shell/prompts.h"
#include "specimens/interpretation_file.h"

namespace plots {
namespace {

using platform::DosColour;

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

}  // namespace

int fitStepLineLastRow(const shell::ProgramState& state) {
    return state.textRows - 1;
}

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

void printFitRow(platform::TextScreen& text, const shell::ProgramState& state,
                 const specimens::SpecimenFit& fit) {
    const shell::FitChoice& choice = state.fitChoice;
    const auto& lines = state.specimen.lines;
    text.locate(state.textRows, 1);
    shell::printTwoColour(
        text, kindName(choice.kind),
        " " + trimmed(lines[choice.first].stepLabel) + "-" + trimmed(lines[choice.last].stepLabel),
        DosColour::LightGreen, DosColour::White);
    // Counts the lines that went into the fit, so it can be smaller than the range printed before
    // it. It is shown for a refused fit too, where it helps to explain the refusal.
    const int n = static_cast<int>(fit.lines.size());
    shell::printLabelValue(text, "  n=", "##", static_cast<std::int16_t>(n), DosColour::White,
                           DosColour::Yellow);
    // The direction and MAD may be read only after this test; a refused fit has the reason in
    // their place.
    if (!fit.fit.ok()) {
        text.setColour(DosColour::LightRed);
        text.print("  ");
        text.print(refusalWords(fit.fit.refusal));
        return;
    }
    shell::printLabelValue(text, "  D=", "###.#", fit.fit->direction.declination, DosColour::White,
                           DosColour::Yellow);
    shell::printLabelValue(text, "  I=", "###.#", fit.fit->direction.inclination, DosColour::White,
                           DosColour::Yellow);
    shell::printLabelValue(text, "  MAD=", "##.#", fit.fit->madDeg, DosColour::White,
                           DosColour::Yellow);
    // DANG is an optional value, and the row simply ends after MAD when the fit has none.
    if (fit.fit->dangDeg) {
        shell::printLabelValue(text, "  DANG=", "##.#", *fit.fit->dangDeg, DosColour::White,
                               DosColour::Yellow);
    }
}

void printKeepRow(platform::TextScreen& text, const shell::ProgramState& state) {
    const shell::FitChoice& choice = state.fitChoice;
    std::string words;
    // A warning goes before the note of a kept fit. That note appears only in the co-ordinate
    // system the fit was kept in; after a change of system the function returns and leaves the row
    // as the step line drew it.
    if (!choice.warning.empty()) {
        words = choice.warning;
        text.setColour(DosColour::LightRed);
    } else if (choice.kept && choice.keptIn == state.coordinateSystem) {
        words = std::string("Сохранено как "_cp866) + std::string(specimens::DEFAULT_COMPONENT) +
                std::string(" в "_cp866) +
                specimens::interpretationFilePath(state.workDrive + state.workPath);
        text.setColour(DosColour::LightGreen);
    } else {
        return;
    }
    // Over the step line's second row, which it may have used; never into the last column,
    // which would move the cursor on.
    words.resize(platform::TextScreen::COLUMNS - 1, ' ');
    text.locate(state.textRows - 1, 1);
    text.print(words);
}

void printMedianDestructiveField(platform::TextScreen& text, const specimens::Specimen& specimen,
                                 int row) {
    std::vector<analysis::Treatment> treatments;
    for (const specimens::MeasurementLine& line : specimen.lines) {
        treatments.push_back(analysis::treatmentOf(line.stepLabel));
    }
    // The treatments stand in the order of the measurement lines. Specimen co-ordinates serve
    // whatever system the plot shows, because a rotation changes the direction of a vector but not
    // its length.
    const auto mdf = analysis::medianDestructiveField(
        analysis::stepVectors(specimen, specimens::CoordinateSystem::Specimen), treatments);
    text.locate(row, 1);
    if (!mdf.ok()) {
        shell::printTwoColour(text, "MDF", " -", DosColour::LightGreen, DosColour::Yellow);
        return;
    }
    shell::printLabelValue(text, "MDF=", "###", mdf->value, DosColour::LightGreen,
                           DosColour::Yellow);
    text.setColour(DosColour::LightMagenta);
    text.print(mdf->kind == analysis::Treatment::Kind::Thermal ? "°C"_cp866 : "mT");
}

}  // namespace plots

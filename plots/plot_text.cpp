/*
 * Prints the status line and the step line that go with the plots, and the notice for a specimen
 * without lines. printStepLine sets the cursor and the colour and hands over to printStepLabels,
 * which prints from wherever the cursor stands. The status and step rows are counted back from
 * state.textRows, so they follow the height of the text screen.
 */
#include "plots/plot_text.h"

#include <string_view>

#include "platform/cp866_literal.h"
#include "shell/line_entry.h"
#include "shell/output_template.h"
#include "shell/prompts.h"
#include "shell/screen_rows.h"
#include "specimens/step_label.h"

namespace plots {

using platform::DosColour;

namespace {

// What the step line shows of a label: all of it for line 1, the rest after the kind of
// cleaning for the others.
std::string shownLabel(const std::string& label, bool first) {
    if (label.find_first_not_of(' ') == std::string::npos) {
        return "?";
    }
    return first ? label : std::string(specimens::stepWithoutKind(label));
}

}  // namespace

std::string_view shownCoordinateSystem(specimens::CoordinateSystem coordinateSystem) {
    switch (coordinateSystem) {
        case specimens::CoordinateSystem::Specimen:
            return "Сист.образца"_cp866;
        case specimens::CoordinateSystem::Geographic:
            return "Гео."_cp866;
        case specimens::CoordinateSystem::Stratigraphic:
            break;
    }
    // Stratigraphic leaves the switch by its break, so a string is returned on every path.
    return "Страти."_cp866;
}

void printStatusLine(platform::TextScreen& text, const shell::ProgramState& state,
                     DosColour nameColour, float maxMagnetization) {
    text.locate(state.textRows - 3, 1);
    text.setColour(nameColour);
    text.print(state.specimen.header.name);
    shell::printTwoColour(text, " Система Координат - "_cp866,
                          shownCoordinateSystem(state.coordinateSystem), DosColour::White,
                          DosColour::LightGreen);
    // The magnetization arrives in A/m and is shown in mA/m: 0.012 is printed as 12 in exponent
    // form.
    shell::printLabelValue(text, "  Макс. намагниченность = "_cp866, "##.##^^^^",
                           maxMagnetization * 1000, DosColour::White, DosColour::Yellow);
    text.setColour(DosColour::LightMagenta);
    text.print(" mA/m");
    text.setColour(DosColour::White);
}

void printStepLine(platform::TextScreen& text, const shell::ProgramState& state, int lastRow,
                   std::span<const platform::DosColour> colours,
                   std::vector<StepLabelPlace>* placed) {
    text.locate(state.textRows - 2, 1);
    text.setColour(DosColour::White);
    printStepLabels(text, state, 0, lastRow, colours, placed);
}

std::size_t printStepLabels(platform::TextScreen& text, const shell::ProgramState& state,
                            std::size_t first, int lastRow,
                            std::span<const platform::DosColour> colours,
                            std::vector<StepLabelPlace>* placed) {
    const auto& lines = state.specimen.lines;
    for (std::size_t i = first; i < lines.size(); ++i) {
        // A span shorter than the lines is allowed: the labels beyond it keep the colour last set.
        // With an empty span that is the white from printStepLine, or the caller's own colour when
        // printStepLabels is called directly.
        if (i < colours.size()) {
            text.setColour(colours[i]);
        }
        const std::string label = shownLabel(lines[i].stepLabel, i == 0) + " ";
        // Printing stops at the first label that does not fit, even if a shorter one after it
        // would, so the returned index splits the lines into shown and not yet shown.
        if (!shell::printWithinRows(text, label, lastRow)) {
            return i;
        }
        if (placed != nullptr) {
            // A label is never broken across rows: it ends just before the cursor.
            const int end =
                (text.cursorRow() - 1) * platform::TextScreen::COLUMNS + text.rawColumn() - 1;
            // The length includes the blank added above, hence end - 2 for the last cell. "T100 "
            // printed from row 28, column 1 leaves the cursor in column 6: end is 27 * 80 + 6 - 1
            // = 2165, the first cell 2160 and the last 2163.
            const auto length = static_cast<int>(label.size());
            placed->push_back({static_cast<int>(i), end - length, end - 2});
        }
    }
    return lines.size();
}

void showEmptySpecimen(platform::Platform& platform, shell::ProgramState& state) {
    platform::TextScreen& screen = platform.screen;
    screen.clear();
    screen.locate(5, 15);
    screen.setColour(DosColour::LightRed);
    screen.print("В данном файле нет ни одной строки"_cp866);
    screen.newLine();
    screen.setColour(DosColour::Yellow);
    screen.print("    Для возвращения в программу нажмите любую клавишу..."_cp866);
    // The entry serves only as a pause, so its result is dropped.
    shell::readField<float>(platform, false);
    screen.newLine();
    state.menuKey = "M";
}

}  // namespace plots

/*
 * Draws the current specimen from a clear screen: its header, the column headings, then its
 * measurement lines from oldest to newest. Earlier lines are built as whole strings and printed in
 * one colour. The newest goes out in pieces, because its values and its column rules differ in
 * colour. Everything comes from the program state, which is only read.
 */
#include "measure/result_screen.h"

#include <algorithm>
#include <string>

#include "measure/measurement_rows.h"
#include "platform/cp866_literal.h"
#include "shell/number_text.h"
#include "shell/output_template.h"
#include "shell/prompts.h"

namespace measure {

using platform::DosColour;

namespace {

constexpr DosColour TABLE_COLOUR = DosColour::LightCyan;
constexpr DosColour NEW_LINE_COLOUR = DosColour::LightMagenta;

// The templates here and in printNewLine must keep the same widths, or the newest line no longer
// stands under the columns above it.
std::string earlierLine(const specimens::MeasurementLine& line) {
    using shell::formatWithTemplate;
    return formatWithTemplate("  \\  \\  ║"_cp866, {line.stepLabel}) +
           formatWithTemplate(" ##.##^^^^  ║"_cp866, {line.MAG}) +
           formatWithTemplate("  ###.#   ###.#  ║"_cp866, {line.Dg, line.Ig}) +
           formatWithTemplate("  ###.#   ###.#  ║"_cp866, {line.Ds, line.Is}) +
           formatWithTemplate(" ##.# ║ &"_cp866, {line.a95, line.comment});
}

void printNewLine(platform::TextScreen& screen, const specimens::MeasurementLine& line) {
    using shell::formatWithTemplate;
    // Each piece sets its own colour, since the separator printed before it has changed the
    // current one.
    auto value = [&screen](const std::string& text) {
        screen.setColour(NEW_LINE_COLOUR);
        screen.print(text);
    };
    auto separator = [&screen](std::string_view text) {
        screen.setColour(TABLE_COLOUR);
        screen.print(text);
    };
    value(formatWithTemplate("  \\  \\", {line.stepLabel}));
    separator("  ║"_cp866);
    value(formatWithTemplate(" ##.##^^^^", {line.MAG}));
    separator("  ║"_cp866);
    value(formatWithTemplate("  ###.#   ###.#", {line.Dg, line.Ig}));
    separator("  ║"_cp866);
    value(formatWithTemplate("  ###.#   ###.#", {line.Ds, line.Is}));
    separator("  ║"_cp866);
    value(formatWithTemplate(" ##.#", {line.a95}));
    separator(" ║"_cp866);
    value(formatWithTemplate(" &", {line.comment}));
    screen.newLine();
}

}  // namespace

void showMeasurementResult(platform::TextScreen& screen, const shell::ProgramState& state) {
    const specimens::Specimen& specimen = state.specimen;
    screen.clear();
    screen.locate(4, 5);
    shell::printTwoColour(screen, "Образец - "_cp866, shell::numberText(state.listPosition),
                          DosColour::Brown, DosColour::Yellow);
    shell::printTwoColour(screen, ".", specimen.header.name, DosColour::Yellow,
                          DosColour::LightMagenta);
    shell::printTwoColour(screen, "     Ремарка - "_cp866, specimen.header.remark, DosColour::Brown,
                          DosColour::Yellow);
    screen.newLine();
    printHeaderValues(screen, specimen.header);
    screen.setColour(DosColour::LightBlue);
    screen.print("   PAL  ║  MAG[A/m]  ║"_cp866);
    screen.print("   Dg  [°]  Ig   ║   Ds  [°]  Is   ║  р95 ║ COMMENT   "_cp866);
    screen.newLine();
    const int newest = specimen.lineCount();
    // Without lines the screen ends at the headings; the code below takes the last line and needs
    // at least one.
    if (newest == 0) {
        return;
    }
    screen.setColour(TABLE_COLOUR);
    for (int i = std::max(1, newest - EARLIER_LINES_SHOWN); i < newest; ++i) {
        screen.print(earlierLine(specimen.lines[static_cast<std::size_t>(i - 1)]));
        screen.newLine();
    }
    printNewLine(screen, specimen.lines.back());
}

}  // namespace measure

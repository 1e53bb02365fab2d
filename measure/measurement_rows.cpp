/*
 * Prints values through fixed-width templates for the rows of a measurement's screens. The helpers
 * set the colour before the text, and the fields follow one another from the cursor, so the order
 * of the calls and the width of the templates decide the columns. Components are turned back from
 * moments into read-out units on the way to the screen.
 */
#include "measure/measurement_rows.h"

#include "measure/vector_reduction.h"
#include "platform/cp866_literal.h"
#include "shell/output_template.h"
#include "shell/screen_rows.h"
#include "specimens/step_label.h"

namespace measure {

using platform::DosColour;

namespace {

constexpr DosColour LABEL_COLOUR = DosColour::LightBlue;
constexpr DosColour VALUE_COLOUR = DosColour::White;

void printLabelValueWithinRow(platform::TextScreen& screen, std::string_view label,
                              std::string_view pattern, shell::TemplateValue value) {
    screen.setColour(LABEL_COLOUR);
    shell::printWithinRow(screen, label);
    screen.setColour(VALUE_COLOUR);
    shell::printWithinRow(screen, shell::formatWithTemplate(pattern, {value}));
}

void printField(platform::TextScreen& screen, std::string_view pattern, float value,
                DosColour colour) {
    screen.setColour(colour);
    shell::printWithinRow(screen, shell::formatWithTemplate(pattern, {value}));
}

}  // namespace

void printHeaderValues(platform::TextScreen& screen, const specimens::SpecimenHeader& header) {
    printLabelValueWithinRow(screen, "     АзМ="_cp866, "###.#", header.a);
    printLabelValueWithinRow(screen, "   <М="_cp866, "###.#",
                             specimens::shownSpecimenAngle(header.b));
    printLabelValueWithinRow(screen, "   АзТ="_cp866, "###.#",
                             specimens::shownBeddingAzimuth(header.s));
    printLabelValueWithinRow(screen, "   <Т="_cp866, "###.#", header.d);
    printLabelValueWithinRow(screen, "   Объем="_cp866, "##.#", specimens::volumeCm3(header.v));
    screen.setColour(DosColour::Yellow);
    shell::printWithinRow(screen, " cм.куб."_cp866);
    screen.newLine();
}

// Divides by what a reading of 1 is worth as a moment, the volume times MOMENT_FACTOR; a moment of
// three such products gives 3. The volume has to be the one the moment was computed with, or the
// units come out scaled. A product of 0 gives 0 instead of a division by zero.
float readoutUnits(float moment, float standardVolume) {
    const double perReading = static_cast<double>(standardVolume) * MOMENT_FACTOR;
    return perReading != 0 ? static_cast<float>(moment / perReading) : 0.0f;
}

void printDialogLine(platform::TextScreen& screen, int row, const specimens::MeasurementLine& line,
                     float standardVolume) {
    screen.locate(row, 3);
    screen.setColour(DosColour::LightMagenta);
    shell::printWithinRow(screen, specimens::stepWithoutKind(line.stepLabel));
    // The cursor is set anew, so the fields start at column 6 whatever the length of the step; a
    // step longer than three characters is overwritten from its fourth on. The nine templates add
    // up to 75 characters and end at column 80.
    screen.locate(row, 6);
    printField(screen, " ##.#", line.a95, DosColour::Yellow);
    printField(screen, " ##.##^^^^ ", line.MAG, DosColour::LightMagenta);
    printField(screen, " ##.##^^^^  ", readoutUnits(line.Xc, standardVolume), DosColour::White);
    printField(screen, "##.##^^^^  ", readoutUnits(line.Yc, standardVolume), DosColour::White);
    printField(screen, "##.##^^^^  ", readoutUnits(line.Zc, standardVolume), DosColour::White);
    printField(screen, "###.# ", line.Dg, DosColour::Yellow);
    printField(screen, "###.#  ", line.Ig, DosColour::Yellow);
    printField(screen, "###.# ", line.Ds, DosColour::LightMagenta);
    printField(screen, "###.# ", line.Is, DosColour::LightMagenta);
    screen.newLine();
}

}  // namespace measure

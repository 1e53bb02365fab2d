/*
 * Scales a specimen's measurements into window units and draws them as a curve above a parameter
 * axis. The scale is found first and then passed to the point, drawing and axis-label functions,
 * so that curve and printed maximum agree. Points follow the order of the specimen's lines, one
 * for one.
 */
#include "plots/decay_curve.h"

#include <algorithm>

#include "shell/output_template.h"
#include "specimens/step_label.h"

namespace plots {

using platform::DosColour;

namespace {

constexpr float AXIS_Y = 500;
constexpr float AXIS_LENGTH = 3300;
constexpr float CURVE_HEIGHT = 1700;
// The top is at 500 + 1700 = 2200. Ticks and reference lines each divide their axis into quarters:
// 3300 / 4 = 825 and 1700 / 4 = 425, so a changed length needs its step changed too.
constexpr float TOP_Y = AXIS_Y + CURVE_HEIGHT;
constexpr float TICK_BOTTOM = 420;
constexpr float TICK_STEP = 825;
constexpr float REFERENCE_STEP = 425;
constexpr float POINT_RADIUS = 15;
constexpr DosColour FRAME_COLOUR = DosColour::LightRed;
constexpr DosColour POINT_COLOUR = DosColour::Yellow;
constexpr DosColour CURVE_COLOUR = DosColour::LightCyan;
constexpr DosColour TICK_COLOUR = DosColour::LightBlue;
constexpr DosColour REFERENCE_COLOUR = DosColour::Red;

}  // namespace

// The maxima start from the defaults of DecayScale, which therefore act as lower limits and are
// the result for a specimen without lines. The 0.4 keeps the later division by maxParameter away
// from 0.
DecayScale findDecayScale(const specimens::Specimen& specimen) {
    DecayScale scale;
    for (const specimens::MeasurementLine& line : specimen.lines) {
        scale.maxMagnetization = std::max(scale.maxMagnetization, line.MAG);
        scale.maxParameter =
            std::max(scale.maxParameter, specimens::cleaningParameter(line.stepLabel));
    }
    return scale;
}

std::vector<platform::WindowPoint> decayPoints(const specimens::Specimen& specimen,
                                               const DecayScale& scale) {
    std::vector<platform::WindowPoint> points;
    points.reserve(specimen.lines.size());
    for (const specimens::MeasurementLine& line : specimen.lines) {
        // With a largest MAG of 12, a line of MAG 3 gives 0.25 and the height 500 + 0.25 * 1700 =
        // 925. The test avoids dividing by 0.
        const float relative = scale.maxMagnetization > 0 ? line.MAG / scale.maxMagnetization : 0;
        points.push_back(
            {specimens::cleaningParameter(line.stepLabel) / scale.maxParameter * AXIS_LENGTH,
             AXIS_Y + relative * CURVE_HEIGHT});
    }
    return points;
}

void drawDecayCurve(platform::GraphicsScreen& graphics, const specimens::Specimen& specimen,
                    const DecayScale& scale) {
    graphics.drawLine({AXIS_LENGTH, AXIS_Y}, {0, AXIS_Y}, FRAME_COLOUR);
    graphics.drawLine({0, AXIS_Y}, {0, TOP_Y}, FRAME_COLOUR);
    const std::vector<platform::WindowPoint> points = decayPoints(specimen, scale);
    for (const platform::WindowPoint& point : points) {
        graphics.drawCircle(point, POINT_RADIUS, POINT_COLOUR);
    }
    // Starting at 1 pairs each point with its predecessor; with fewer than two points nothing is
    // joined.
    for (std::size_t k = 1; k < points.size(); ++k) {
        graphics.drawLine(points[k - 1], points[k], CURVE_COLOUR);
    }
    // These values are exact in float, so the loop really reaches x = 0 and draws five ticks; the
    // loop below likewise ends exactly on TOP_Y.
    for (float x = AXIS_LENGTH; x >= 0; x -= TICK_STEP) {
        graphics.drawLine({x, AXIS_Y}, {x, TICK_BOTTOM}, TICK_COLOUR);
    }
    for (float y = AXIS_Y + REFERENCE_STEP; y <= TOP_Y; y += REFERENCE_STEP) {
        graphics.drawLine({AXIS_LENGTH, y}, {0, y}, REFERENCE_COLOUR, platform::DASHED_LINE);
    }
}

void printParameterAxis(platform::TextScreen& text, const shell::ProgramState& state,
                        const DecayScale& scale) {
    // Converts the axis height into text rows with whole-number division. For 30 rows, 6800 / 30 =
    // 226 and 500 / 226 = 2, so the label goes to row 30 - 2 - 2 = 26.
    const int windowUnitsPerRow = 6800 / state.textRows;
    text.locate(state.textRows - static_cast<int>(AXIS_Y) / windowUnitsPerRow - 2, 6);
    text.print(shell::formatWithTemplate("0         Parameter         ###", {scale.maxParameter}));
    text.newLine();
}

}  // namespace plots

/*
 * Fits a diagram into its square in three steps: findRange() for each array, fitDiagramScale() for
 * one common scale and the axis ends, then placeDiagramOrigin() with those ends. Both axes share
 * the scale, so angles in the plot are not distorted.
 */
#include "plots/diagram_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace plots {
namespace {

constexpr int SQUARE = 6800;

// To the nearest integer, halves to even (the rounding mode in force).
std::int16_t toWindowUnits(float value) {
    return static_cast<std::int16_t>(std::nearbyint(value));
}

}  // namespace

ValueRange findRange(std::span<const float> values) {
    // The first value seeds both ends, so an empty span is not allowed.
    ValueRange range{values.front(), values.front()};
    for (float value : values.subspan(1)) {
        if (value >= range.maximum) {
            range.maximum = value;
        }
        if (value <= range.minimum) {
            range.minimum = value;
        }
    }
    return range;
}

AxisExtents fitDiagramScale(PlotView& view, ValueRange shared, ValueRange otherA,
                            ValueRange otherB) {
    const float sharedLow = std::min(shared.minimum, 0.0f);
    const float sharedHigh = std::max(shared.maximum, 0.0f);
    const float otherLow = std::min({0.0f, otherA.minimum, otherB.minimum});
    const float otherHigh = std::max({0.0f, otherA.maximum, otherB.maximum});
    const float scale = DIAGRAM_SPAN / std::max(sharedHigh - sharedLow, otherHigh - otherLow);
    // All zeros give 6200 / 0, which is infinite; a span that overflows to infinity gives 0.
    // Written as !(scale > 0), the test also catches NaN.
    if (!(scale > 0) || !std::isfinite(scale)) {
        constexpr std::int16_t HALF = static_cast<std::int16_t>(DIAGRAM_SPAN / 2);
        view.scale = 1;
        return {-HALF, HALF, -HALF, HALF};
    }
    view.scale = scale;
    // Ranges of -10 to 30 and -5 to 15 give 6200 / 40 = 155 and the ends -1550, 4650, -775 and
    // 2325.
    return {toWindowUnits(sharedLow * scale), toWindowUnits(sharedHigh * scale),
            toWindowUnits(otherLow * scale), toWindowUnits(otherHigh * scale)};
}

void placeDiagramOrigin(PlotView& view, std::int16_t xLow, std::int16_t xHigh, std::int16_t yLow,
                        std::int16_t yHigh) {
    auto centred = [](std::int16_t low, std::int16_t high) {
        // For the ends -1550 and 4650 the margins total 600, so the origin is 1550 + 300 = 1850
        // and the axis runs from 300 to 6500.
        const int margins = SQUARE - std::abs(high) - std::abs(low);
        return static_cast<std::int16_t>(static_cast<float>(std::abs(low)) +
                                         std::nearbyint(static_cast<float>(margins) / 2));
    };
    view.originX = centred(xLow, xHigh);
    view.originY = centred(yLow, yHigh);
}

}  // namespace plots

// The automatic fit of the diagram: the range of each plotted array, the scale that makes the
// longer axis 6200 window units long, and the origin that centres the picture.
#pragma once

#include <cstdint>
#include <span>

#include "plots/plot_view.h"

namespace plots {

struct ValueRange {
    float minimum = 0;
    float maximum = 0;
};

// The smallest and the largest value of lines 1 to n (n at least 1).
ValueRange findRange(std::span<const float> values);

// The axis ends in window units relative to the origin (lows <= 0 <= highs).
struct AxisExtents {
    std::int16_t sharedLow = 0;
    std::int16_t sharedHigh = 0;
    std::int16_t otherLow = 0;
    std::int16_t otherHigh = 0;
};

// The length of the longer axis.
inline constexpr float DIAGRAM_SPAN = 6200;

// Sets the view's scale from the shared axis's range and the two ranges on the other axis,
// each widened to contain 0. When the spans give no scale (every value 0, or values too small
// or too large to divide by) there is nothing to fit: both axes get their full length around
// the origin, where the points of a specimen of zeros then lie, and the scale is 1.
AxisExtents fitDiagramScale(PlotView& view, ValueRange shared, ValueRange otherA,
                            ValueRange otherB);

// Centres the picture in the square 0 to 6800 of the window.
void placeDiagramOrigin(PlotView& view, std::int16_t xLow, std::int16_t xHigh, std::int16_t yLow,
                        std::int16_t yHigh);

}  // namespace plots

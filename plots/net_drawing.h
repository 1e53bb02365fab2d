// The net of the stereogram and what is drawn on it: directions placed on an equal-angle or
// equal-area net, its primitive circle and ticks, the letter N, markers by hemisphere, and
// small and great circles, solid below the horizontal plane and dashed above.
#pragma once

#include <cstdint>

#include "analysis/vector3.h"
#include "measure/direction_math.h"
#include "platform/graphics_screen.h"
#include "plots/plot_screen.h"
#include "plots/plot_view.h"

namespace plots {

// North up and declination clockwise; both hemispheres alike. The equal-angle net rounds as
// the stereogram always has.
platform::WindowPoint netPoint(const PlotView& view, const measure::Direction& direction,
                               bool equalArea);
// The point of the primitive circle at the declination, rounded to whole window units.
platform::WindowPoint primitivePoint(const PlotView& view, double declination);
// The analysis's direction as the screens hold one.
measure::Direction netDirection(const analysis::Direction& direction);

void drawPrimitiveCircle(platform::GraphicsScreen& graphics, const PlotView& view);
// Circles at 30 and 60 degrees of inclination on the four half-diameters and one at the
// centre; a stroke inward from the primitive circle every 30 degrees of declination.
void drawNetTicks(platform::GraphicsScreen& graphics, const PlotView& view, bool equalArea);

// Dashed in the upper hemisphere, solid in the lower.
std::uint16_t pathStyle(const measure::Direction& direction);

// A light blue disc below the horizontal plane, a light red open circle above.
void drawDirectionMarker(platform::GraphicsScreen& graphics, platform::WindowPoint point,
                         float radius, const measure::Direction& direction);
// A result on the net: a small disc (open above the horizontal plane) in a ring, in one colour.
void drawRingedDirection(platform::GraphicsScreen& graphics, const PlotView& view,
                         const measure::Direction& direction, platform::DosColour colour,
                         bool equalArea);
// The circle of `angleDeg` about the direction: a great circle about a plane's pole with 90,
// a confidence circle about a mean.
void drawCircleOnNet(platform::GraphicsScreen& graphics, const PlotView& view,
                     const analysis::Direction& centre, double angleDeg, platform::DosColour colour,
                     bool equalArea);

// "Равноугольная" or "Равноплощадная" at the cell (row 2, column 1 beside the single net).
void printNetName(platform::TextScreen& text, bool equalArea, TextCell at);
// The letter N above the net while it fits on the screen.
void printNorth(platform::TextScreen& text, const PlotView& view);

}  // namespace plots

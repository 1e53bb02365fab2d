#include "plots/plot_screen.h"

#include <algorithm>
#include <cmath>

namespace plots {

using platform::DosColour;

namespace {

// No plot draws in dark grey: a ring of it bounds the fill of a marker alone, so that a line
// or another marker of the marker's own colour inside it cannot stop the fill half-way.
constexpr DosColour FILL_BOUNDARY = DosColour::DarkGray;

void drawFilledRing(platform::GraphicsScreen& graphics, platform::WindowPoint centre, float radius,
                    DosColour ringColour, DosColour insideColour) {
    graphics.drawCircle(centre, radius, FILL_BOUNDARY);
    graphics.floodFill(centre, insideColour, FILL_BOUNDARY);
    graphics.drawCircle(centre, radius, ringColour);
}

}  // namespace

void enterPlotScreen(platform::GraphicsScreen& graphics, platform::PixelRect viewport) {
    graphics.enterGraphicsMode();
    graphics.setViewport(viewport);
    graphics.setWindow(PLOT_WINDOW);
}

TextCell textCellOf(const platform::GraphicsScreen& graphics, platform::WindowPoint point) {
    const platform::PixelPoint pixel = graphics.toPixel(point);
    return {pixel.y / platform::GraphicsScreen::CELL_HEIGHT + 1,
            pixel.x / platform::GraphicsScreen::CELL_WIDTH + 1};
}

void drawDisc(platform::GraphicsScreen& graphics, platform::WindowPoint centre, float radius,
              DosColour colour) {
    drawFilledRing(graphics, centre, radius, colour, colour);
}

void drawLineAcross(platform::GraphicsScreen& graphics, platform::WindowPoint through,
                    platform::WindowPoint direction, platform::DosColour colour) {
    // The part of through + t direction inside the window, clipped edge pair by edge pair.
    double low = -INFINITY, high = INFINITY;
    const auto clip = [&](double start, double step, double minimum, double maximum) {
        if (step == 0) {
            return start >= minimum && start <= maximum;
        }
        const double a = (minimum - start) / step, b = (maximum - start) / step;
        low = std::max(low, std::min(a, b));
        high = std::min(high, std::max(a, b));
        return true;
    };
    if (!(direction.x != 0 || direction.y != 0) ||
        !clip(through.x, direction.x, PLOT_WINDOW.x1, PLOT_WINDOW.x2) ||
        !clip(through.y, direction.y, PLOT_WINDOW.y1, PLOT_WINDOW.y2) || !(low < high)) {
        return;
    }
    const auto at = [&](double t) {
        return platform::WindowPoint{static_cast<float>(through.x + t * direction.x),
                                     static_cast<float>(through.y + t * direction.y)};
    };
    graphics.drawLine(at(low), at(high), colour);
}

void drawOpenCircle(platform::GraphicsScreen& graphics, platform::WindowPoint centre, float radius,
                    DosColour colour) {
    drawFilledRing(graphics, centre, radius, colour, DosColour::Black);
}

}  // namespace plots

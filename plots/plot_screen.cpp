#include "plots/plot_screen.h"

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

void drawDisc(platform::GraphicsScreen& graphics, platform::WindowPoint centre, float radius,
              DosColour colour) {
    drawFilledRing(graphics, centre, radius, colour, colour);
}

void drawOpenCircle(platform::GraphicsScreen& graphics, platform::WindowPoint centre, float radius,
                    DosColour colour) {
    drawFilledRing(graphics, centre, radius, colour, DosColour::Black);
}

}  // namespace plots

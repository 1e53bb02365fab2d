// What both plots draw with: their window on the graphics screen and the markers of the
// measured points.
#pragma once

#include "platform/graphics_screen.h"

namespace plots {

// x 0 to 9150, y 0 to 6800, y upward.
inline constexpr platform::LogicalWindow PLOT_WINDOW{0, 0, 9150, 6800};

// A cell of the text grid, row and column from 1.
struct TextCell {
    int row = 0;
    int column = 0;
};

// The text cell that holds the pixel of a window point in the viewport and window set.
TextCell textCellOf(const platform::GraphicsScreen& graphics, platform::WindowPoint point);

// The graphics mode afresh, black, with the plot's viewport and window.
void enterPlotScreen(platform::GraphicsScreen& graphics, platform::PixelRect viewport);

// A disc in one colour, whatever lay under it or crosses it (the net, another disc).
void drawDisc(platform::GraphicsScreen& graphics, platform::WindowPoint centre, float radius,
              platform::DosColour colour);
// The straight line through the point in the direction, from one edge of the window to
// another; nothing for a direction without length or a line that misses the window.
void drawLineAcross(platform::GraphicsScreen& graphics, platform::WindowPoint through,
                    platform::WindowPoint direction, platform::DosColour colour);

// A ring whose inside is blanked, hiding the lines under it.
void drawOpenCircle(platform::GraphicsScreen& graphics, platform::WindowPoint centre, float radius,
                    platform::DosColour colour);

}  // namespace plots

// The 640 x 480, 16-colour graphics screen of the plots and its switch with the text screen.
// Drawing works as the classic BASIC graphics statements do: a viewport in pixels that clips
// (VIEW), a logical window mapped onto it (WINDOW, y upward), lines solid or patterned (LINE),
// rings with the radius in window x units (CIRCLE; pixels are square in this mode), flood fill
// to a border colour (PAINT), points (PSET), clearing the viewport (CLS 1) or the whole screen
// (CLS 0), and text on an 80 x 30 grid of 8 x 16 cells with the console rules of the text
// screen (PRINT, LOCATE). Front ends read the mode, the pixels and the revision; the text grid
// is what was printed and is still there, for the dumps.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/flood_fill.h"
#include "platform/logical_window.h"
#include "platform/pixel_canvas.h"
#include "platform/text_screen.h"

namespace platform {

enum class ScreenMode { Text, Graphics };

// Line patterns: bit 15 gives the first pixel, bit 14 the second, and so on, over and over.
inline constexpr std::uint16_t SOLID_LINE = 0xFFFF;
inline constexpr std::uint16_t DASHED_LINE = 0xF0F0;

class GraphicsScreen : private CellPainter {
  public:
    static constexpr int WIDTH = PixelCanvas::WIDTH;
    static constexpr int HEIGHT = PixelCanvas::HEIGHT;
    static constexpr int TEXT_ROWS = 30;
    static constexpr int CELL_WIDTH = 8;
    static constexpr int CELL_HEIGHT = 16;

    // `textMode` is the screen shown in text mode; leaving graphics clears it.
    explicit GraphicsScreen(TextScreen& textMode);
    GraphicsScreen(const GraphicsScreen&) = delete;
    GraphicsScreen& operator=(const GraphicsScreen&) = delete;

    ScreenMode mode() const { return mode_; }
    // Sets the graphics mode afresh: a black screen, the whole screen as viewport, no window,
    // white text and the cursor at row 1, column 1.
    void enterGraphicsMode();
    // Back to the text screen, cleared in light gray with the cursor at row 1, column 1.
    void enterTextMode();

    // Corners in any order; held to the screen. The window, if any, is mapped onto it anew.
    void setViewport(PixelRect viewport);
    // A window without width or height is refused and the mapping stays as it was.
    void setWindow(LogicalWindow window);
    PixelRect viewport() const { return viewport_; }
    PixelPoint toPixel(WindowPoint point) const { return mapping_.toPixel(point); }

    // Both put the text cursor at row 1, column 1. Clearing the viewport also blanks the text
    // cells whose middle lies in it: they can no longer be read on the screen.
    void clearViewport();
    void clearScreen();

    // A point whose co-ordinates are not numbers draws nothing.
    void drawLine(WindowPoint from, WindowPoint to, DosColour colour,
                  std::uint16_t pattern = SOLID_LINE);
    void drawCircle(WindowPoint centre, float radius, DosColour colour);
    void floodFill(WindowPoint seed, DosColour colour, DosColour border);
    void setPoint(WindowPoint point, DosColour colour);

    // The text of the graphics mode: 80 columns, TEXT_ROWS rows. Everything printed is drawn
    // at once as glyphs on black cells, over whatever was there.
    TextScreen& text() { return text_; }
    const TextScreen& text() const { return text_; }

    std::uint8_t pixel(PixelPoint point) const { return canvas_.at(point); }
    // Row by row from the top, WIDTH colour indices a row.
    std::span<const std::uint8_t> pixels() const { return canvas_.pixels(); }
    // Counts every change of the picture or the mode, so presenters redraw only when it moved.
    std::uint64_t revision() const { return revision_; }

  private:
    void cellWritten(int row, int column, const Cell& cell) override;
    void scrolledUp() override;
    void cleared() override;
    void touch() { ++revision_; }

    TextScreen& textMode_;
    ScreenMode mode_ = ScreenMode::Text;
    PixelCanvas canvas_;
    FloodFill floodFill_;
    PixelRect viewport_ = PixelCanvas::WHOLE;
    std::optional<LogicalWindow> window_;
    LogicalWindowMapping mapping_{PixelCanvas::WHOLE, std::nullopt};
    std::uint64_t revision_ = 0;
    TextScreen text_;  // last: its constructor already paints through this screen
};

}  // namespace platform

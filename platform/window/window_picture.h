// The 640 x 480 picture the window shows, in colour indices: the graphics screen's own pixels in
// graphics mode; in text mode the 80 x 25 cells drawn with the 8 x 16 font in the middle 400
// rows, between black bands, and the cursor as the DOS underline in the colour of its cell.
#pragma once

#include <cstdint>
#include <span>

#include "platform/graphics_screen.h"
#include "platform/pixel_canvas.h"
#include "platform/text_screen.h"

namespace platform::window {

inline constexpr int PICTURE_WIDTH = GraphicsScreen::WIDTH;
inline constexpr int PICTURE_HEIGHT = GraphicsScreen::HEIGHT;
// The text screen's first pixel row in the picture.
inline constexpr int TEXT_PICTURE_TOP =
    (PICTURE_HEIGHT - TextScreen::ROWS * GraphicsScreen::CELL_HEIGHT) / 2;
// The lines of a cell the VGA's text cursor covers.
inline constexpr int CURSOR_FIRST_LINE = 13;
inline constexpr int CURSOR_LAST_LINE = 14;

class WindowPicture {
  public:
    // The picture of the screens as they are now, row by row from the top; valid until the
    // next call.
    std::span<const std::uint8_t> compose(const TextScreen& text, const GraphicsScreen& graphics);

  private:
    PixelCanvas textPicture_;
};

}  // namespace platform::window

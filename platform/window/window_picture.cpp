/*
 * Composes the picture as colour indices. Graphics mode hands out the screen's own pixels without
 * a copy; text mode redraws every cell into the canvas kept here, then the cursor.
 */
#include "platform/window/window_picture.h"

#include "platform/font_8x16.h"

namespace platform::window {

std::span<const std::uint8_t> WindowPicture::compose(const TextScreen& text,
                                                     const GraphicsScreen& graphics) {
    if (graphics.mode() == ScreenMode::Graphics) {
        return graphics.pixels();
    }
    constexpr int cellWidth = GraphicsScreen::CELL_WIDTH;
    constexpr int cellHeight = GraphicsScreen::CELL_HEIGHT;
    for (int row = 1; row <= TextScreen::ROWS; ++row) {
        for (int column = 1; column <= TextScreen::COLUMNS; ++column) {
            const Cell& cell = text.cellAt(row, column);
            // Cells count from 1 and pixels from 0: row 25, column 80 starts at x = 79 * 8 = 632,
            // y = 40 + 24 * 16 = 424.
            textPicture_.drawGlyph(
                {(column - 1) * cellWidth, TEXT_PICTURE_TOP + (row - 1) * cellHeight},
                FONT_8X16[cell.character], cell.colour, 0);
        }
    }
    // The cursor comes after the cells, or its cell's glyph would be drawn over it.
    if (text.cursorVisible()) {
        int left = (text.cursorColumn() - 1) * cellWidth;
        int top = TEXT_PICTURE_TOP + (text.cursorRow() - 1) * cellHeight;
        textPicture_.fill(
            {left, top + CURSOR_FIRST_LINE, left + cellWidth - 1, top + CURSOR_LAST_LINE},
            text.cellAt(text.cursorRow(), text.cursorColumn()).colour);
    }
    return textPicture_.pixels();
}

}  // namespace platform::window

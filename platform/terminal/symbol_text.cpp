/*
 * Splits the graphics screen's text from its pixels, so that the symbol picture can show both. One
 * function maps text cells to cells of the picture, the other blacks out the pixels under the same
 * characters; both have to agree on what counts as a blank, or glyph remains would show as blocks
 * or characters would be missing.
 */
#include "platform/terminal/symbol_text.h"

#include <algorithm>

#include "platform/graphics_screen.h"

namespace platform::terminal {

namespace {

constexpr int CELL_WIDTH = GraphicsScreen::CELL_WIDTH;
constexpr int CELL_HEIGHT = GraphicsScreen::CELL_HEIGHT;

// Rows without characters have to be passed over: if they took a picture row, they would push the
// text below them down.
bool holdsText(const TextScreen& text, int row) {
    for (int column = 1; column <= TextScreen::COLUMNS; ++column) {
        if (text.cellAt(row, column).character != ' ') {
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<PlacedCharacter> placeText(const TextScreen& text, const PictureLayout& layout) {
    std::vector<PlacedCharacter> placed;
    // The last picture row in use; -1 lets the first text row land on row 0. The loop ends once
    // the final picture row is taken.
    int lastRow = -1;
    for (int textRow = 1; textRow <= text.rows() && lastRow + 1 < layout.rows; ++textRow) {
        if (!holdsText(text, textRow)) {
            continue;
        }
        int middle = (textRow - 1) * CELL_HEIGHT + CELL_HEIGHT / 2;
        // If the screen were 400 pixels high and the picture had 20 rows, text rows 3 and 4, with
        // their middles at 40 and 56, would both give row 2; the second then goes to row 3.
        int row = std::max(middle * layout.rows / GraphicsScreen::HEIGHT, lastRow + 1);
        // Words keep their letters side by side: a character at most one blank after the one
        // before it follows that one, so that a picture wider than 80 columns spreads the
        // words and not their letters.
        int previousTextColumn = -2;
        // Starting from -2, even text column 1 is 3 away, so the first character of a row gets its
        // place from its own middle.
        int previousColumn = 0;
        for (int textColumn = 1; textColumn <= TextScreen::COLUMNS; ++textColumn) {
            const Cell& cell = text.cellAt(textRow, textColumn);
            if (cell.character == ' ') {
                continue;
            }
            int centre = (textColumn - 1) * CELL_WIDTH + CELL_WIDTH / 2;
            // With one character in text column 5 placed at picture column 10, the next one in
            // text column 7 goes to 12, which keeps the single blank between them.
            int column = textColumn - previousTextColumn <= 2
                             ? previousColumn + (textColumn - previousTextColumn)
                             : centre * layout.columns / GraphicsScreen::WIDTH;
            placed.push_back({row, column, cell});
            previousTextColumn = textColumn;
            previousColumn = column;
        }
        lastRow = row;
    }
    return placed;
}

std::vector<std::uint8_t> withoutText(std::span<const std::uint8_t> pixels,
                                      const TextScreen& text) {
    // A copy, since the screen's own pixels must keep their glyphs.
    std::vector<std::uint8_t> cleared(pixels.begin(), pixels.end());
    for (int row = 1; row <= text.rows(); ++row) {
        for (int column = 1; column <= TextScreen::COLUMNS; ++column) {
            if (text.cellAt(row, column).character == ' ') {
                continue;
            }
            for (int y = (row - 1) * CELL_HEIGHT; y < row * CELL_HEIGHT; ++y) {
                auto line = cleared.begin() + y * GraphicsScreen::WIDTH;
                std::fill(line + (column - 1) * CELL_WIDTH, line + column * CELL_WIDTH, 0);
            }
        }
    }
    return cleared;
}

}  // namespace platform::terminal

/*
 * Fits the printed text into the coarser cells of a picture in symbols and leads a click on such a
 * cell back to the text. placeText decides where each character goes; pointedInSymbols runs it
 * again with the same layout, so that a click is read by the same placement rules, and withoutText
 * blackens the pixels under those characters. Text rows and columns count from 1, the picture's
 * cells from 0, and nothing is kept between calls.
 */
#include "platform/terminal/symbol_text.h"

#include <algorithm>

#include "platform/graphics_screen.h"

namespace platform::terminal {

namespace {

constexpr int CELL_WIDTH = GraphicsScreen::CELL_WIDTH;
constexpr int CELL_HEIGHT = GraphicsScreen::CELL_HEIGHT;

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
    int lastRow = -1;
    for (int textRow = 1; textRow <= text.rows() && lastRow + 1 < layout.rows; ++textRow) {
        // A blank text row takes no picture row: lastRow moves only for rows that hold characters,
        // which leaves room for the later ones.
        if (!holdsText(text, textRow)) {
            continue;
        }
        int middle = (textRow - 1) * CELL_HEIGHT + CELL_HEIGHT / 2;
        // Were 30 text rows to fill the screen's height and the picture to have 15 rows, the
        // middles of text rows 1 and 2 would both scale to row 0; lastRow + 1 then sends the
        // second to row 1.
        int row = std::max(middle * layout.rows / GraphicsScreen::HEIGHT, lastRow + 1);
        // Words keep their letters side by side: a character at most one blank after the one
        // before it follows that one, so that a picture wider than 80 columns spreads the
        // words and not their letters.
        int previousTextColumn = -2;
        int previousColumn = 0;
        for (int textColumn = 1; textColumn <= TextScreen::COLUMNS; ++textColumn) {
            const Cell& cell = text.cellAt(textRow, textColumn);
            if (cell.character == ' ') {
                continue;
            }
            int centre = (textColumn - 1) * CELL_WIDTH + CELL_WIDTH / 2;
            // After a character of text column 10 in cell 20, one of text column 12 goes to cell
            // 22, while one of column 15 is placed by its own centre. The start value of -2 gives
            // even text column 1 a distance of 3, so the first character of a row goes by its
            // centre.
            int column = textColumn - previousTextColumn <= 2
                             ? previousColumn + (textColumn - previousTextColumn)
                             : centre * layout.columns / GraphicsScreen::WIDTH;
            placed.push_back({row, column, cell, textRow, textColumn});
            previousTextColumn = textColumn;
            previousColumn = column;
        }
        lastRow = row;
    }
    return placed;
}

std::optional<CellInPicture> pointedInSymbols(const TextScreen& text, TerminalSize size, int row,
                                              int column) {
    const std::optional<CellInPicture> shown =
        cellInPicture(PictureMode::Symbols, size, row, column);
    if (!shown) {
        return std::nullopt;
    }
    const PictureLayout layout = pictureLayout(PictureMode::Symbols, size);
    const int cellRow = row - layout.row;
    const int cellColumn = column - layout.column;
    // The last two values are the reach around the point: 0, as the middle of a text cell is meant
    // exactly.
    const auto textCellMiddle = [](int textRow, int textColumn) {
        return CellInPicture{(textColumn - 1) * CELL_WIDTH + CELL_WIDTH / 2,
                             (textRow - 1) * CELL_HEIGHT + CELL_HEIGHT / 2, 0, 0};
    };
    const std::vector<PlacedCharacter> placed = placeText(text, layout);
    const PlacedCharacter* before = nullptr;
    for (const PlacedCharacter& character : placed) {
        if (character.row != cellRow) {
            continue;
        }
        if (character.column == cellColumn) {
            return textCellMiddle(character.textRow, character.textColumn);
        }
        // Needs placeText's order, left to right within a row. With text columns 10 and 12 in
        // cells 20 and 22, a click on cell 21 means text column 11.
        if (before != nullptr && before->column + 1 == cellColumn &&
            character.column == cellColumn + 1 && character.textColumn == before->textColumn + 2) {
            return textCellMiddle(character.textRow, before->textColumn + 1);
        }
        before = &character;
    }
    const int textRow = shown->y / CELL_HEIGHT + 1;
    const int textColumn = shown->x / CELL_WIDTH + 1;
    // The picture can reach below the last text row, so the row is checked before the cell is
    // read.
    if (textRow <= text.rows() && text.cellAt(textRow, textColumn).character != ' ') {
        return std::nullopt;
    }
    return shown;
}

std::vector<std::uint8_t> withoutText(std::span<const std::uint8_t> pixels,
                                      const TextScreen& text) {
    std::vector<std::uint8_t> cleared(pixels.begin(), pixels.end());
    for (int row = 1; row <= text.rows(); ++row) {
        for (int column = 1; column <= TextScreen::COLUMNS; ++column) {
            if (text.cellAt(row, column).character == ' ') {
                continue;
            }
            for (int y = (row - 1) * CELL_HEIGHT; y < row * CELL_HEIGHT; ++y) {
                // The pixels are one byte each, in lines of WIDTH without a gap between them.
                auto line = cleared.begin() + y * GraphicsScreen::WIDTH;
                std::fill(line + (column - 1) * CELL_WIDTH, line + column * CELL_WIDTH, 0);
            }
        }
    }
    return cleared;
}

}  // namespace platform::terminal

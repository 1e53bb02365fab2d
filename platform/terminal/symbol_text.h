// The text printed on the graphics screen, for the picture in block symbols: symbols cannot
// show glyphs of 8 x 16 pixels, so the characters themselves take cells of the picture.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/terminal/picture_layout.h"
#include "platform/terminal/terminal_size.h"
#include "platform/text_screen.h"

namespace platform::terminal {

struct PlacedCharacter {
    int row;  // in the picture's cells, from 0
    int column;
    Cell cell;
    int textRow;  // where it stands on the text screen, from 1
    int textColumn;
};

// Each character other than a blank at the cell under the middle of its text cell, except that
// a character at most one blank after another follows it directly: words keep their letters
// together where the picture is wider than the text grid. Where the
// picture has fewer rows than the text grid, a row that would fall on the row of the text row
// before it goes one lower, and what finds no row left is not shown.
std::vector<PlacedCharacter> placeText(const TextScreen& text, const PictureLayout& layout);

// What a click on the cell at `row` and `column` of the terminal (from 1) points at in the
// picture in symbols: on a character the middle of its text cell, exactly, and so on a blank
// between two characters set side by side; elsewhere the pixels the cell shows, unless a
// character of the text lies there, shown in another cell: then nothing.
std::optional<CellInPicture> pointedInSymbols(const TextScreen& text, TerminalSize size, int row,
                                              int column);

// The graphics screen's pixels with the cells of those characters black, as they are under
// the glyphs.
std::vector<std::uint8_t> withoutText(std::span<const std::uint8_t> pixels, const TextScreen& text);

}  // namespace platform::terminal

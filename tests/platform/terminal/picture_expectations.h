// What a terminal shows of the graphics screen: the block symbols of an emulated terminal read
// back as quadrants, and the pixels of a sixel or kitty image.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "vterm_terminal.h"

namespace terminal_test {

// The DOS colour a cell's colour shows, in either colour mode; -1 for any other.
int dosColourOf(const VTermColor& colour);

// The cells from `row`, `column` (from 1), `rows` x `columns` of them, as quadrants, two by two
// a cell, row by row: the DOS colour each shows, -1 where the cell holds no block symbol.
std::vector<int> quadrantsShown(const VtermTerminal& terminal, int row, int column, int rows,
                                int columns);

struct SixelImage {
    int width = 0;
    int height = 0;
    std::vector<int> pixels;  // 0xRRGGBB, -1 where nothing was painted
    int at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// The first sixel image in the bytes, as a terminal paints it.
std::optional<SixelImage> decodeSixel(std::string_view bytes);

// The first kitty image in the bytes: its chunks joined, the base64 decoded and, for o=z,
// inflated; its pixels 0xRRGGBB. Nothing when a chunk is longer than the protocol takes or the
// data does not decode to the size the keys give.
std::optional<SixelImage> decodeKitty(std::string_view bytes);

// The DOS colour nearest to 0xRRGGBB when it is within the rounding of sixel's percentages;
// -1 otherwise.
int dosColourNear(int rgb);

}  // namespace terminal_test

// Where the graphics screen goes in a terminal of a given size, and at what size.
#pragma once

#include <optional>

#include "platform/terminal/picture_mode.h"
#include "platform/terminal/terminal_size.h"

namespace platform::terminal {

struct PictureLayout {
    int row = 1;  // the top left cell, from 1
    int column = 1;
    int rows = 0;  // the cells the picture covers
    int columns = 0;
    // The 640 x 480 picture fitted into these points: pixels, or in symbols the quadrants of
    // the cells, two by two a cell.
    int pictureWidth = 0;
    int pictureHeight = 0;
    // The image an image protocol is given: the picture at its top left, black beyond it (kitty
    // takes whole cells). In symbols the picture itself.
    int imageWidth = 0;
    int imageHeight = 0;
    friend bool operator==(const PictureLayout&, const PictureLayout&) = default;
};

// Symbols fill what the terminal has, at least 80 x 25 cells, keeping the picture's 4:3 as
// closely as cells of 8 x 16 pixels allow. Images keep the last row free (a terminal scrolls
// when an image reaches the bottom) and show the picture at its own size where it fits, else
// shrunk to fit; the cell size in pixels is the terminal's where it tells it, else 8 x 16.
// Either is centred.
PictureLayout pictureLayout(PictureMode mode, TerminalSize size);

// What a cell of the terminal shows of the 640 x 480 picture: the pixel in its middle and
// half its width and height, in the picture's pixels.
struct CellInPicture {
    int x = 0;
    int y = 0;
    int halfWidth = 0;
    int halfHeight = 0;
    friend bool operator==(const CellInPicture&, const CellInPicture&) = default;
};

// The cell at `row` and `column` (from 1) in the layout of `mode` and `size`; nothing for a cell
// beside the picture.
std::optional<CellInPicture> cellInPicture(PictureMode mode, TerminalSize size, int row,
                                           int column);

}  // namespace platform::terminal

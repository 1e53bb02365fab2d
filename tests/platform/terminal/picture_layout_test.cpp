/*
 * Checks where a picture lands in a terminal and which part of it a given cell shows. One table
 * runs pictureLayout() over modes and terminal sizes, the other asks cellInPicture() about single
 * cells of such layouts. Rows and columns count from 1 throughout.
 */
#include "platform/terminal/picture_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::terminal::PictureLayout;
using platform::terminal::pictureLayout;
using platform::terminal::PictureMode;
using platform::terminal::TerminalSize;

// Spells a layout out for the failure message; the cells print as columns x rows, although the
// structure lists rows first.
std::string describe(const PictureLayout& layout) {
    return "at " + std::to_string(layout.row) + ',' + std::to_string(layout.column) + ' ' +
           std::to_string(layout.columns) + 'x' + std::to_string(layout.rows) + " cells, picture " +
           std::to_string(layout.pictureWidth) + 'x' + std::to_string(layout.pictureHeight) +
           ", image " + std::to_string(layout.imageWidth) + 'x' +
           std::to_string(layout.imageHeight);
}

TEST(TerminalPictureLayout, FitsTheTerminal) {
    // The fields of the expected layout are filled by position, rows before columns, while a
    // terminal size gives columns before rows and then, if known, its pixels.
    struct Case {
        const char* what;
        PictureMode mode;
        TerminalSize size;
        // row, column, rows, columns, picture width and height, image width and height
        PictureLayout expected;
    };
    // The image modes leave one terminal row free and centre in the rest. With 1600 x 1000 pixels
    // in 160 x 50 cells, a cell is 10 x 20, the picture takes 64 x 24 cells, and it starts at row
    // 1 + (49 - 24) / 2 = 13. In the shrunk sixel row, 25 rows of 16 give 400 pixels, cut to 396
    // because sixel paints bands of six; the width of 533 still follows from 400.
    const Case cases[] = {
        {"symbols, the smallest terminal",
         PictureMode::Symbols,
         {80, 25},
         {1, 1, 25, 80, 160, 50, 160, 50}},
        {"symbols, a size unknown", PictureMode::Symbols, {0, 0}, {1, 1, 25, 80, 160, 50, 160, 50}},
        {"symbols, 4:3 exactly", PictureMode::Symbols, {80, 30}, {1, 1, 30, 80, 160, 60, 160, 60}},
        {"symbols, taller", PictureMode::Symbols, {80, 50}, {11, 1, 30, 80, 160, 60, 160, 60}},
        {"symbols, wider, never under 80 columns",
         PictureMode::Symbols,
         {100, 25},
         {1, 11, 25, 80, 160, 50, 160, 50}},
        {"symbols, large", PictureMode::Symbols, {200, 60}, {1, 21, 60, 160, 320, 120, 320, 120}},
        {"sixel, cells of 10 x 20 pixels",
         PictureMode::Sixel,
         {80, 25, 800, 500},
         {1, 9, 24, 64, 640, 480, 640, 480}},
        {"sixel, its own size in a large terminal",
         PictureMode::Sixel,
         {160, 50, 1600, 1000},
         {13, 49, 24, 64, 640, 480, 640, 480}},
        {"sixel, pixels unknown: cells of 8 x 16",
         PictureMode::Sixel,
         {80, 25},
         {1, 9, 24, 64, 512, 384, 512, 384}},
        {"sixel, shrunk by the height, whole bands",
         PictureMode::Sixel,
         {200, 26, 1600, 416},
         {1, 67, 25, 67, 533, 396, 533, 396}},
        {"kitty, shrunk",
         PictureMode::Kitty,
         {80, 25, 720, 450},
         {1, 9, 24, 64, 576, 432, 576, 432}},
        {"kitty, over whole cells",
         PictureMode::Kitty,
         {100, 40, 900, 760},
         {7, 15, 26, 72, 640, 480, 648, 494}},
    };
    for (const Case& c : cases) {
        PictureLayout layout = pictureLayout(c.mode, c.size);
        EXPECT_EQ(layout, c.expected) << c.what << ": " << describe(layout);
    }
}

// The expected values are the centre of the cell's part in picture pixels, then its half width and
// half height; a cell outside the picture gives nothing.
TEST(TerminalPictureLayout, ACellIsThePartOfThePictureItShows) {
    using platform::terminal::CellInPicture;
    using platform::terminal::cellInPicture;
    struct Case {
        const char* what;
        PictureMode mode;
        TerminalSize size;
        int row;
        int column;
        std::optional<CellInPicture> shown;
    };
    // For the kitty row, a cell is 16 x 32 pixels and the picture starts at row 5, column 21. Row
    // 7, column 25 is thus two down and four across: x is 4 * 16 + 8 = 72 and y is 2 * 32 + 16 =
    // 80. The sixel picture covers rows 5 to 34, which makes 35 the first row below it.
    const Case cases[] = {
        // 80 x 25 symbols: a cell is 8 x 19.2 pixels of the picture.
        {"symbols, the first cell",
         PictureMode::Symbols,
         {80, 25},
         1,
         1,
         CellInPicture{4, 9, 4, 10}},
        {"symbols, the last cell",
         PictureMode::Symbols,
         {80, 25},
         25,
         80,
         CellInPicture{636, 470, 4, 10}},
        // Sixel at 8 x 16 in 100 x 40: the picture whole, from column 11 and row 5.
        {"sixel, its first cell", PictureMode::Sixel, {100, 40}, 5, 11, CellInPicture{4, 8, 4, 8}},
        {"sixel, left of it", PictureMode::Sixel, {100, 40}, 5, 10, std::nullopt},
        {"sixel, below it", PictureMode::Sixel, {100, 40}, 35, 11, std::nullopt},
        // Kitty at 16 x 32 pixels a cell in 80 x 25: at its own size, 40 x 15 cells from row 5
        // and column 21.
        {"kitty, large cells",
         PictureMode::Kitty,
         {80, 25, 1280, 800},
         7,
         25,
         CellInPicture{72, 80, 8, 16}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cellInPicture(c.mode, c.size, c.row, c.column), c.shown) << c.what;
    }
}

}  // namespace

/*
 * Checks that text printed on the 640 x 480 graphics screen appears as font pixels, and that the
 * character cells and the picture stay in step through printing, scrolling and clearing. The tests
 * print through screen.text(), then look at both sides: the cells through cellAt and the pixels
 * through cellPixels or pixel. Expected shapes come from the font table, which picture expands
 * into the same rows of '#' and '.' that cellPixels makes from the screen. The fixture enters
 * graphics mode before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp866_literal.h"
#include "platform/font_8x16.h"
#include "platform/graphics_screen.h"

namespace {

using platform::DosColour;
using platform::FONT_8X16;
using platform::GraphicsScreen;
using platform::PixelPoint;
using platform::PixelRect;
using platform::TextScreen;

// A glyph as 16 rows of '#' (set) and '.'.
std::vector<std::string> picture(const platform::Glyph& glyph) {
    std::vector<std::string> rows;
    for (std::uint8_t bits : glyph) {
        std::string row;
        // Bit 7 is the leftmost pixel: 0xF0 becomes "####....".
        for (int bit = 7; bit >= 0; --bit) {
            row += ((bits >> bit) & 1) != 0 ? '#' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

class GraphicsTextTest : public ::testing::Test {
  protected:
    GraphicsTextTest() { screen.enterGraphicsMode(); }

    // The 8 x 16 pixels of a cell: '#' for the colour, '.' for black, '?' for anything else.
    std::vector<std::string> cellPixels(int row, int column, DosColour colour) const {
        std::vector<std::string> rows;
        for (int y = 0; y < GraphicsScreen::CELL_HEIGHT; ++y) {
            std::string line;
            for (int x = 0; x < GraphicsScreen::CELL_WIDTH; ++x) {
                // Text rows and columns count from 1 but pixels from 0, so cell (2, 3) starts at x
                // = 16, y = 16.
                auto pixel = screen.pixel({(column - 1) * 8 + x, (row - 1) * 16 + y});
                // picture never produces '?', so a pixel of a wrong colour makes the comparison
                // fail instead of passing as set or clear.
                line += pixel == platform::colourNumber(colour) ? '#' : pixel == 0 ? '.' : '?';
            }
            rows.push_back(line);
        }
        return rows;
    }

    // Must stay above screen: members are built in declaration order, and screen is built from
    // this one.
    TextScreen textMode;
    GraphicsScreen screen{textMode};
};

TEST_F(GraphicsTextTest, TheFontShowsCyrillicLettersAndBoxDrawingAsTheVgaDoes) {
    // The other tests compare the screen with FONT_8X16 itself and would accept a wrong glyph;
    // these hand-drawn shapes would not.
    const std::vector<std::string> zhe{"........", "........", "##.#.##.", "##.#.##.",
                                       "##.#.##.", ".#####..", "..###...", ".#####..",
                                       "##.#.##.", "##.#.##.", "##.#.##.", "##.#.##.",
                                       "........", "........", "........", "........"};
    const std::vector<std::string> crossing{"..##.##.", "..##.##.", "..##.##.", "..##.##.",
                                            "..##.##.", "..##.##.", "####.###", "........",
                                            "####.###", "..##.##.", "..##.##.", "..##.##.",
                                            "..##.##.", "..##.##.", "..##.##.", "..##.##."};
    EXPECT_EQ(picture(FONT_8X16[0x86]), zhe);       // Ж
    EXPECT_EQ(picture(FONT_8X16[0xCE]), crossing);  // ╬
    // The half and full blocks that many console fonts lack.
    EXPECT_EQ(picture(FONT_8X16[0xDB]), std::vector<std::string>(16, "########"));
    EXPECT_EQ(picture(FONT_8X16[0xDD]), std::vector<std::string>(16, "####...."));
    EXPECT_EQ(picture(FONT_8X16[0xDE]), std::vector<std::string>(16, "....####"));
}

TEST_F(GraphicsTextTest, PrintedCharactersAreDrawnInTheirCellsWithTheFont) {
    screen.text().locate(2, 3);
    screen.text().setColour(DosColour::Yellow);
    screen.text().print("Ж"_cp866);
    // The last cell, x 632 to 639 and y 464 to 479. The checks below also show that filling it
    // does not scroll the screen.
    screen.text().locate(30, 80);
    screen.text().setColour(DosColour::LightCyan);
    screen.text().print("╬"_cp866);
    EXPECT_EQ(cellPixels(2, 3, DosColour::Yellow), picture(FONT_8X16[0x86]));
    EXPECT_EQ(cellPixels(30, 80, DosColour::LightCyan), picture(FONT_8X16[0xCE]));
    EXPECT_EQ(screen.text().cellAt(2, 3), (platform::Cell{0x86, 14}));
}

TEST_F(GraphicsTextTest, ACellIsDrawnOnBlackOverWhateverWasThere) {
    screen.drawLine({0, 5}, {639, 5}, DosColour::LightRed);  // through the cells of row 1
    screen.text().print("-");
    // The line crosses pixel row 5 of this cell. Red left over from it would come back as '?' and
    // break the match.
    EXPECT_EQ(cellPixels(1, 1, DosColour::White), picture(FONT_8X16['-']));
    EXPECT_EQ(screen.pixel({8, 5}), 12);  // the next cell keeps the line
}

TEST_F(GraphicsTextTest, TextFollowsTheConsoleRulesOnThirtyRowsAndScrollsThePicture) {
    screen.setPoint({100, 100}, DosColour::LightMagenta);
    screen.text().locate(29, 75);
    // Columns 75 to 80 leave six cells for eight characters, and the string moves down whole
    // instead of being split.
    screen.text().print("abcdefgh");  // does not fit: starts row 30
    EXPECT_EQ(screen.text().cellAt(30, 1).character, 'a');
    screen.text().newLine();  // at the bottom: everything moves up one row of 16 pixels
    EXPECT_EQ(screen.text().cellAt(29, 1).character, 'a');
    // The point moves from y = 100 to 100 - 16 = 84, and its old place takes the black pixel from
    // y = 116.
    EXPECT_EQ(screen.pixel({100, 84}), 13);
    EXPECT_EQ(screen.pixel({100, 100}), 0);
    EXPECT_EQ(cellPixels(29, 1, DosColour::White), picture(FONT_8X16['a']));
    EXPECT_EQ(cellPixels(30, 1, DosColour::White), picture(FONT_8X16[' ']));
}

TEST_F(GraphicsTextTest, ClearingTheViewportBlanksTheCellsWhoseMiddleItCovers) {
    struct Case {
        PixelRect viewport;
        int row;
        int column;
        // Both axes must be inside. Column 7 covers x 48 to 55, so a viewport from x = 54 cuts
        // into it, yet its middle at 52 is outside and the letter stays whole.
        bool blanked;
    };
    // Cell middles: column c at x = 8c - 4, row r at y = 16r - 8.
    const Case cases[] = {
        {{0, 0, 557, 414}, 25, 70, true},   // x 556
        {{0, 0, 557, 414}, 25, 71, false},  // x 564
        {{0, 0, 557, 414}, 26, 1, true},    // y 408: row 26 is mostly inside
        {{0, 0, 557, 414}, 27, 1, false},   // y 424
        {{54, 0, 630, 414}, 1, 7, false},   // x 52: the plot's "?-Help" stays
        {{54, 0, 630, 414}, 1, 8, true},    // x 60
        {{54, 0, 630, 414}, 1, 79, true},   // x 628
        {{54, 0, 630, 414}, 1, 80, false},  // x 636
    };
    for (const Case& c : cases) {
        screen.enterGraphicsMode();
        screen.setViewport(c.viewport);
        screen.text().locate(c.row, c.column);
        screen.text().print("N");
        screen.clearViewport();
        EXPECT_EQ(screen.text().cellAt(c.row, c.column).character, c.blanked ? ' ' : 'N')
            << "row " << c.row << ", column " << c.column;
        // An N has lit pixels in row 4 of its glyph, so this one row tells a kept letter from a
        // blanked one.
        EXPECT_EQ(cellPixels(c.row, c.column, DosColour::White)[4] == "........", c.blanked)
            << "row " << c.row << ", column " << c.column;
        // The cursor goes to the top left of the screen, even for the viewports from x = 54, which
        // do not cover that cell.
        EXPECT_EQ(screen.text().cursorRow(), 1);
        EXPECT_EQ(screen.text().cursorColumn(), 1);
    }
}

TEST_F(GraphicsTextTest, ClearingTheScreenBlanksEveryCellAndThePicture) {
    screen.text().locate(15, 40);
    screen.text().print("text");
    screen.drawCircle({320, 240}, 100, DosColour::LightBlue);
    screen.clearScreen();
    EXPECT_EQ(screen.text().cellAt(15, 40).character, ' ');
    for (std::uint8_t pixel : screen.pixels()) {
        // ASSERT stops at the first wrong pixel; EXPECT could report up to 307200 of them.
        ASSERT_EQ(pixel, 0);
    }
    EXPECT_EQ(screen.text().cursorRow(), 1);
}

}  // namespace

/*
 * Compares the cells of an emulated terminal with the text screen they should show. The colour
 * mode decides what counts as a match: the exact VGA colour in true colour, an ANSI palette number
 * otherwise. showsColour and showsBlack return an assertion result with a message, and expectShows
 * applies the first to cell after cell before it looks at the cursor.
 */
#include "terminal_expectations.h"

#include <array>

#include "platform/cp866.h"

namespace terminal_test {

namespace {

using platform::terminal::ColourMode;

struct Rgb {
    int red, green, blue;
};

// The VGA text palette by DOS colour number.
constexpr std::array<Rgb, 16> VGA = {{{0, 0, 0},
                                      {0, 0, 170},
                                      {0, 170, 0},
                                      {0, 170, 170},
                                      {170, 0, 0},
                                      {170, 0, 170},
                                      {170, 85, 0},
                                      {170, 170, 170},
                                      {85, 85, 85},
                                      {85, 85, 255},
                                      {85, 255, 85},
                                      {85, 255, 255},
                                      {255, 85, 85},
                                      {255, 85, 255},
                                      {255, 255, 85},
                                      {255, 255, 255}}};
// The terminal colour each DOS colour becomes: DOS 1 is blue, ANSI 1 red.
constexpr std::array<int, 16> ANSI = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

// VTermColor is a union, so its type is checked before the red, green and blue are read.
bool isRgb(const VTermColor& colour, const Rgb& rgb) {
    return VTERM_COLOR_IS_RGB(&colour) && colour.rgb.red == rgb.red &&
           colour.rgb.green == rgb.green && colour.rgb.blue == rgb.blue;
}

bool isIndexed(const VTermColor& colour, int index) {
    return VTERM_COLOR_IS_INDEXED(&colour) && colour.indexed.idx == index;
}

}  // namespace

::testing::AssertionResult showsColour(const VTermColor& shown, ColourMode mode, int dos) {
    // The number must lie in 0 to 15, as the tables are indexed unchecked. DOS 12 matches 255, 85,
    // 85 in true colour and index 9 with sixteen colours.
    std::size_t colour = static_cast<std::size_t>(dos);
    if (mode == ColourMode::TrueColour ? isRgb(shown, VGA[colour])
                                       : isIndexed(shown, ANSI[colour])) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "not DOS colour " << dos;
}

::testing::AssertionResult showsBlack(const VTermColor& shown, ColourMode mode) {
    if (mode == ColourMode::TrueColour ? isRgb(shown, {0, 0, 0}) : isIndexed(shown, 0)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "background not black";
}

// The ASSERT lines leave this function at the first wrong cell, so a shifted frame gives one
// failure and not hundreds; the caller goes on.
void expectShows(const VtermTerminal& terminal, const platform::TextScreen& screen,
                 ColourMode mode) {
    for (int row = 1; row <= platform::TextScreen::ROWS; ++row) {
        for (int column = 1; column <= platform::TextScreen::COLUMNS; ++column) {
            const platform::Cell& cell = screen.cellAt(row, column);
            ASSERT_EQ(terminal.characterAt(row, column), platform::CP866_GLYPHS[cell.character])
                << "row " << row << " column " << column;
            // Blanks are compared by foreground too, though it can't be seen on them.
            ASSERT_TRUE(showsColour(terminal.foregroundAt(row, column), mode, cell.colour))
                << "row " << row << " column " << column;
        }
    }
    // A hidden cursor may stand anywhere, so its position counts only when it is shown.
    EXPECT_EQ(terminal.cursorVisible(), screen.cursorVisible());
    if (screen.cursorVisible()) {
        EXPECT_EQ(terminal.cursorRow(), screen.cursorRow());
        EXPECT_EQ(terminal.cursorColumn(), screen.cursorColumn());
    }
}

}  // namespace terminal_test

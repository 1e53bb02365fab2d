#include "platform/terminal/terminal_renderer.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/cp866.h"
#include "platform/cp866_literal.h"
#include "vterm_terminal.h"

namespace {

using platform::TextScreen;
using platform::terminal::ColourMode;
using platform::terminal::TerminalRenderer;
using terminal_test::VtermTerminal;

struct Rgb {
    int red, green, blue;
};

// The VGA text palette by DOS colour number.
constexpr std::array<Rgb, 16> VGA = {{{0, 0, 0},       {0, 0, 170},     {0, 170, 0},
                                      {0, 170, 170},   {170, 0, 0},     {170, 0, 170},
                                      {170, 85, 0},    {170, 170, 170}, {85, 85, 85},
                                      {85, 85, 255},   {85, 255, 85},   {85, 255, 255},
                                      {255, 85, 85},   {255, 85, 255},  {255, 255, 85},
                                      {255, 255, 255}}};
// The terminal colour each DOS colour becomes: DOS 1 is blue, ANSI 1 red.
constexpr std::array<int, 16> ANSI = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

const char* modeName(ColourMode mode) {
    return mode == ColourMode::TrueColour ? "true colour" : "16 colours";
}

::testing::AssertionResult showsColour(const VTermColor& shown, ColourMode mode, int dos) {
    if (mode == ColourMode::TrueColour) {
        const Rgb& rgb = VGA[static_cast<std::size_t>(dos)];
        if (VTERM_COLOR_IS_RGB(&shown) && shown.rgb.red == rgb.red &&
            shown.rgb.green == rgb.green && shown.rgb.blue == rgb.blue) {
            return ::testing::AssertionSuccess();
        }
    } else if (VTERM_COLOR_IS_INDEXED(&shown) &&
               shown.indexed.idx == ANSI[static_cast<std::size_t>(dos)]) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "not DOS colour " << dos;
}

::testing::AssertionResult showsBlack(const VTermColor& shown, ColourMode mode) {
    bool black = mode == ColourMode::TrueColour
                     ? VTERM_COLOR_IS_RGB(&shown) && shown.rgb.red == 0 &&
                           shown.rgb.green == 0 && shown.rgb.blue == 0
                     : VTERM_COLOR_IS_INDEXED(&shown) && shown.indexed.idx == 0;
    if (black) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "background not black";
}

// The terminal shows every cell of the screen with its glyph and colour, and the cursor.
void expectShows(const VtermTerminal& terminal, const TextScreen& screen, ColourMode mode) {
    for (int row = 1; row <= TextScreen::ROWS; ++row) {
        for (int column = 1; column <= TextScreen::COLUMNS; ++column) {
            const platform::Cell& cell = screen.cellAt(row, column);
            ASSERT_EQ(terminal.characterAt(row, column), platform::CP866_GLYPHS[cell.character])
                << "row " << row << " column " << column;
            ASSERT_TRUE(showsColour(terminal.foregroundAt(row, column), mode, cell.colour))
                << "row " << row << " column " << column;
        }
    }
    EXPECT_EQ(terminal.cursorVisible(), screen.cursorVisible());
    if (screen.cursorVisible()) {
        EXPECT_EQ(terminal.cursorRow(), screen.cursorRow());
        EXPECT_EQ(terminal.cursorColumn(), screen.cursorColumn());
    }
}

std::string frame(TerminalRenderer& renderer, const TextScreen& screen) {
    std::string out;
    renderer.render(screen, out);
    return out;
}

TEST(TerminalRenderer, ShowsTheDosGlyphsInUtf8) {
    TextScreen screen;
    for (int byte = 0; byte < 256; ++byte) {
        screen.locate(1 + byte / 64, 1 + byte % 64);
        screen.putCharacter(static_cast<unsigned char>(byte));
    }
    screen.locate(10, 1);
    screen.print("╔══╗ ДИСК р95 Am¤ ║↑"_cp866);
    TerminalRenderer renderer(ColourMode::TrueColour);
    VtermTerminal terminal;
    terminal.feed(frame(renderer, screen));

    expectShows(terminal, screen, ColourMode::TrueColour);
    EXPECT_EQ(terminal.rowText(10), "╔══╗ ДИСК р95 Am¤ ║↑");
    EXPECT_EQ(terminal.characterAt(1, 0x19), U'\u2191');  // 0x18: the up arrow
    EXPECT_EQ(terminal.characterAt(4, 64), U'\u00A0');    // 0xFF
}

TEST(TerminalRenderer, DosColoursInBothModes) {
    for (ColourMode mode : {ColourMode::TrueColour, ColourMode::Sixteen}) {
        SCOPED_TRACE(modeName(mode));
        TextScreen screen;
        for (int colour = 0; colour < 16; ++colour) {
            screen.setColour(colour);
            screen.print("X");
        }
        TerminalRenderer renderer(mode);
        VtermTerminal terminal;
        terminal.feed(frame(renderer, screen));
        for (int colour = 0; colour < 16; ++colour) {
            EXPECT_TRUE(showsColour(terminal.foregroundAt(1, 1 + colour), mode, colour));
            EXPECT_TRUE(showsBlack(terminal.backgroundAt(1, 1 + colour), mode));
        }
        EXPECT_TRUE(showsBlack(terminal.backgroundAt(25, 80), mode));
    }
}

// Each step changes the screen the way the program does; after each frame the terminal must
// show the screen exactly, which it only does when the renderer knows where its cursor is.
TEST(TerminalRenderer, FollowsTheScreenFrameByFrame) {
    struct Step {
        const char* what;
        void (*change)(TextScreen&);
    };
    const Step steps[] = {
        {"a menu", [](TextScreen& s) {
             s.setColour(14);
             s.locate(3, 30);
             s.print("МЕНЮ"_cp866);
             s.setColour(7);
             s.locate(5, 1);
             s.print("1 Measure  2 Plot");
         }},
        {"the last column", [](TextScreen& s) {
             s.locate(7, 79);
             s.setColour(12);
             s.print("ab");
             s.setColour(10);
             s.print("c");
         }},
        {"the bottom right corner, then scrolling", [](TextScreen& s) {
             s.locate(25, 75);
             s.print("12345");
             s.newLine();
             s.print("scrolled");
         }},
        {"cells beside each other in two colours", [](TextScreen& s) {
             s.locate(12, 10);
             s.setColour(9);
             s.print("█▄"_cp866);
             s.setColour(13);
             s.print("▌▐"_cp866);
         }},
        {"the cursor hidden", [](TextScreen& s) {
             s.setCursorVisible(false);
             s.locate(1, 1);
             s.print("x");
         }},
        {"the cursor shown again", [](TextScreen& s) {
             s.setCursorVisible(true);
             s.locate(20, 40);
         }},
        {"cleared", [](TextScreen& s) {
             s.setColour(3);
             s.clear();
             s.print("Specimen: ");
         }},
    };
    for (ColourMode mode : {ColourMode::TrueColour, ColourMode::Sixteen}) {
        TextScreen screen;
        TerminalRenderer renderer(mode);
        VtermTerminal terminal;
        for (const Step& step : steps) {
            SCOPED_TRACE(std::string(modeName(mode)) + ", " + step.what);
            step.change(screen);
            terminal.feed(frame(renderer, screen));
            expectShows(terminal, screen, mode);
        }
    }
}

TEST(TerminalRenderer, TypingOneCharacterWritesLittle) {
    for (ColourMode mode : {ColourMode::TrueColour, ColourMode::Sixteen}) {
        SCOPED_TRACE(modeName(mode));
        TextScreen screen;
        screen.setColour(14);
        screen.locate(12, 20);
        screen.print("Specimen: ");
        TerminalRenderer renderer(mode);
        VtermTerminal terminal;
        terminal.feed(frame(renderer, screen));
        EXPECT_EQ(frame(renderer, screen), "") << "an unchanged screen";

        screen.setColour(15);  // the answer in another colour than the prompt
        screen.putCharacter('7');
        std::string typed = frame(renderer, screen);
        EXPECT_LT(typed.size(), 32u);
        screen.putCharacter(static_cast<unsigned char>("Ж"_cp866[0]));
        std::string typedCyrillic = frame(renderer, screen);
        EXPECT_LT(typedCyrillic.size(), 32u);

        terminal.feed(typed + typedCyrillic);
        expectShows(terminal, screen, mode);
    }
}

TEST(TerminalRenderer, HidesAndShowsTheCursor) {
    TextScreen screen;
    TerminalRenderer renderer(ColourMode::Sixteen);
    VtermTerminal terminal;
    screen.locate(5, 10);
    terminal.feed(frame(renderer, screen));
    EXPECT_TRUE(terminal.cursorVisible());

    screen.setCursorVisible(false);
    terminal.feed(frame(renderer, screen));
    EXPECT_FALSE(terminal.cursorVisible());

    screen.locate(8, 3);
    screen.setCursorVisible(true);
    terminal.feed(frame(renderer, screen));
    EXPECT_TRUE(terminal.cursorVisible());
    EXPECT_EQ(terminal.cursorRow(), 8);
    EXPECT_EQ(terminal.cursorColumn(), 3);
}

TEST(TerminalRenderer, DrawsEverythingAgainAfterInvalidate) {
    TextScreen screen;
    screen.setColour(11);
    screen.locate(4, 4);
    screen.print("kept");
    TerminalRenderer renderer(ColourMode::TrueColour);
    frame(renderer, screen);  // shown on a terminal that is then lost
    renderer.invalidate();

    VtermTerminal freshTerminal;  // as after a resize that lost what was shown
    freshTerminal.feed(frame(renderer, screen));
    expectShows(freshTerminal, screen, ColourMode::TrueColour);
}

}  // namespace

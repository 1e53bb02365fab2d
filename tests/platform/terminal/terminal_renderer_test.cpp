/*
 * Checks the renderer by feeding its output to an emulated terminal and comparing that with the
 * text screen. The renderer keeps its idea of the terminal from one call to the next and writes
 * the differences, so a renderer and its emulator form a pair that needs the frames in order.
 * invalidate makes it forget, after which a frame suits a terminal that shows nothing yet.
 */
#include "platform/terminal/terminal_renderer.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp866.h"
#include "platform/cp866_literal.h"
#include "terminal_expectations.h"
#include "vterm_terminal.h"

namespace {

using platform::DosColour;
using platform::TextScreen;
using platform::terminal::ColourMode;
using platform::terminal::TerminalRenderer;
using terminal_test::expectShows;
using terminal_test::showsBlack;
using terminal_test::showsColour;
using terminal_test::VtermTerminal;

const char* modeName(ColourMode mode) {
    return mode == ColourMode::TrueColour ? "true colour" : "16 colours";
}

// Each call moves the renderer's state on, so a changed frame that is not fed to the terminal
// leaves the two out of step.
std::string frame(TerminalRenderer& renderer, const TextScreen& screen) {
    std::string out;
    renderer.render(screen, out);
    return out;
}

TEST(TerminalRenderer, ShowsTheDosGlyphsInUtf8) {
    TextScreen screen;
    for (int byte = 0; byte < 256; ++byte) {
        // Rows 1 to 4 take 64 bytes each: 0x18 is 24 and lands in row 1, column 25; 0xFF is 255
        // and lands in row 4, column 64.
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
        // The sixteen letters stand in columns 1 to 16 of row 1. The X in colour 0 is black on
        // black, which only the reported foreground can tell.
        for (int colour = 0; colour < 16; ++colour) {
            screen.setColour(static_cast<platform::DosColour>(colour));
            screen.print("X");
        }
        TerminalRenderer renderer(mode);
        VtermTerminal terminal;
        terminal.feed(frame(renderer, screen));
        for (int colour = 0; colour < 16; ++colour) {
            EXPECT_TRUE(showsColour(terminal.foregroundAt(1, 1 + colour), mode, colour));
            EXPECT_TRUE(showsBlack(terminal.backgroundAt(1, 1 + colour), mode));
        }
        // Nothing was printed in this corner, so blank cells have to come out black as well.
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
        {"a menu",
         [](TextScreen& s) {
             s.setColour(DosColour::Yellow);
             s.locate(3, 30);
             s.print("МЕНЮ"_cp866);
             s.setColour(DosColour::LightGray);
             s.locate(5, 1);
             s.print("1 Measure  2 Plot");
         }},
        {"the last column",
         [](TextScreen& s) {
             // The a takes column 79 and the b column 80. Terminals commonly hold the cursor at
             // the edge until another character comes, so the c tests whether the renderer still
             // knows its place.
             s.locate(7, 79);
             s.setColour(DosColour::LightRed);
             s.print("ab");
             s.setColour(DosColour::LightGreen);
             s.print("c");
         }},
        {"the bottom right corner, then scrolling",
         [](TextScreen& s) {
             s.locate(25, 75);
             s.print("12345");
             s.newLine();
             s.print("scrolled");
         }},
        {"cells beside each other in two colours",
         [](TextScreen& s) {
             s.locate(12, 10);
             s.setColour(DosColour::LightBlue);
             s.print("█▄"_cp866);
             s.setColour(DosColour::LightMagenta);
             s.print("▌▐"_cp866);
         }},
        {"the cursor hidden",
         [](TextScreen& s) {
             s.setCursorVisible(false);
             s.locate(1, 1);
             s.print("x");
         }},
        {"the cursor shown again",
         [](TextScreen& s) {
             // No cell changes in this step, so the frame has to come from the cursor alone.
             s.setCursorVisible(true);
             s.locate(20, 40);
         }},
        {"cleared",
         [](TextScreen& s) {
             s.setColour(DosColour::Cyan);
             s.clear();
             s.print("Specimen: ");
         }},
    };
    for (ColourMode mode : {ColourMode::TrueColour, ColourMode::Sixteen}) {
        // The steps of one mode share these three, so colour, position and earlier text carry over
        // from step to step, and a slip in one frame can show up in a later one.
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
        screen.setColour(DosColour::Yellow);
        screen.locate(12, 20);
        screen.print("Specimen: ");
        TerminalRenderer renderer(mode);
        VtermTerminal terminal;
        terminal.feed(frame(renderer, screen));
        EXPECT_EQ(frame(renderer, screen), "") << "an unchanged screen";

        screen.setColour(DosColour::White);  // the answer in another colour than the prompt
        screen.putCharacter('7');
        std::string typed = frame(renderer, screen);
        // The longest true-colour change, ESC[38;2;255;255;255m, is 19 bytes, and the digit makes
        // 20. The limit leaves some room beyond that but not enough for a redrawn row of 80 cells.
        EXPECT_LT(typed.size(), 32u);
        screen.putCharacter(static_cast<unsigned char>("Ж"_cp866[0]));
        std::string typedCyrillic = frame(renderer, screen);
        EXPECT_LT(typedCyrillic.size(), 32u);

        // The frames are fed in the order they were made, as the second starts from where the
        // first ended.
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

    // The cursor moves while it is hidden and no character is printed, so showing it must also
    // place it.
    screen.locate(8, 3);
    screen.setCursorVisible(true);
    terminal.feed(frame(renderer, screen));
    EXPECT_TRUE(terminal.cursorVisible());
    EXPECT_EQ(terminal.cursorRow(), 8);
    EXPECT_EQ(terminal.cursorColumn(), 3);
}

TEST(TerminalRenderer, DrawsEverythingAgainAfterInvalidate) {
    TextScreen screen;
    screen.setColour(DosColour::LightCyan);
    screen.locate(4, 4);
    screen.print("kept");
    TerminalRenderer renderer(ColourMode::TrueColour);
    frame(renderer, screen);  // shown on a terminal that is then lost
    // Without this the next frame would be empty, as the screen has not changed since the last
    // one.
    renderer.invalidate();

    VtermTerminal freshTerminal;  // as after a resize that lost what was shown
    freshTerminal.feed(frame(renderer, screen));
    expectShows(freshTerminal, screen, ColourMode::TrueColour);
}

}  // namespace

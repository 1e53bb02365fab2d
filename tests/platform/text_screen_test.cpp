/*
 * Checks how a text screen places what is printed and where its cursor ends up: wrapping,
 * scrolling, jumps to a column, print zones and clearing. Each test builds a fresh screen, so
 * nothing carries over between them; it prints or moves the cursor and then reads the cells and
 * the cursor back. Rows and columns count from 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/text_screen.h"

namespace {

using platform::DosColour;
using platform::TextScreen;

std::string rowText(const TextScreen& screen, int row) {
    std::string text;
    for (int column = 1; column <= TextScreen::COLUMNS; ++column) {
        text += static_cast<char>(screen.cellAt(row, column).character);
    }
    // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the row reads as an
    // empty string.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

TEST(TextScreen, TextThatDoesNotFitBeginsOnTheNextLine) {
    TextScreen screen;
    screen.locate(1, 76);
    screen.print("abcdef");  // six characters, five columns left
    EXPECT_EQ(rowText(screen, 1), "");
    EXPECT_EQ(rowText(screen, 2), "abcdef");
    screen.locate(3, 76);
    screen.print("abcde");  // fits exactly; the cursor waits at the last column
    EXPECT_EQ(screen.cursorRow(), 3);
    EXPECT_EQ(screen.cursorColumn(), 80);
    screen.newLine();  // ends that line only once
    EXPECT_EQ(screen.cursorRow(), 4);
    EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST(TextScreen, TextLongerThanALineWrapsFromTheStartOfALine) {
    TextScreen screen;
    screen.print(std::string(85, 'x'));
    EXPECT_EQ(rowText(screen, 1), std::string(80, 'x'));
    EXPECT_EQ(rowText(screen, 2), "xxxxx");
    EXPECT_EQ(screen.cursorColumn(), 6);
}

TEST(TextScreen, ScrollsAtTheBottomKeepingTheColumn) {
    TextScreen screen;
    // The 25th newLine comes on the bottom row and scrolls once: "1" leaves the top, "25" moves up
    // to row 24 and row 25 is blank.
    for (int row = 1; row <= TextScreen::ROWS; ++row) {
        screen.print(std::to_string(row));
        screen.newLine();
    }
    EXPECT_EQ(rowText(screen, 1), "2");
    EXPECT_EQ(rowText(screen, 24), "25");
    EXPECT_EQ(rowText(screen, 25), "");
    EXPECT_EQ(screen.cursorRow(), 25);
}

TEST(TextScreen, AdvanceToColumnFillsOrGoesToTheNextLine) {
    TextScreen screen;
    screen.setColour(DosColour::Brown);
    screen.print("ab");
    screen.advanceToColumn(5);
    screen.print("c");
    EXPECT_EQ(rowText(screen, 1), "ab  c");
    // Column 3 was filled by the advance, not printed, and still takes the current colour, brown
    // (6).
    EXPECT_EQ(screen.cellAt(1, 3).colour, 6);
    screen.advanceToColumn(6);  // already there
    screen.print("d");
    screen.advanceToColumn(3);  // past it: column 3 of the next line
    screen.print("e");
    EXPECT_EQ(rowText(screen, 1), "ab  cd");
    EXPECT_EQ(rowText(screen, 2), "  e");
}

TEST(TextScreen, PrintZonesAreFourteenColumnsWideAndFitInTheLine) {
    TextScreen screen;
    std::string expected;
    // Entries start at columns 1, 15, 29, 43 and 57; the sixth goes to row 2, and the advance
    // after it leaves the cursor at 15.
    for (int entry = 0; entry < 6; ++entry) {
        screen.print("  1.NAME");
        screen.nextPrintZone();
    }
    // Five zones fit in 80 columns (the sixth would start at 70 and end past 80).
    EXPECT_EQ(rowText(screen, 1),
              "  1.NAME        1.NAME        1.NAME        1.NAME        1.NAME");
    EXPECT_EQ(rowText(screen, 2), "  1.NAME");
    EXPECT_EQ(screen.cursorColumn(), 15);
    screen.locate(3, 14);  // column 13 counting from 0: the next zone starts at 14
    screen.nextPrintZone();
    EXPECT_EQ(screen.cursorColumn(), 15);
}

TEST(TextScreen, ClearLocateAndCursor) {
    TextScreen screen;
    screen.print("xyz");
    screen.setCursorVisible(false);
    auto before = screen.revision();
    screen.clear();
    EXPECT_GT(screen.revision(), before);
    EXPECT_EQ(rowText(screen, 1), "");
    // Clearing sends the cursor home but leaves it hidden.
    EXPECT_EQ(screen.cursorRow(), 1);
    EXPECT_FALSE(screen.cursorVisible());
    screen.locate(99, -3);  // out of range stays on the screen
    EXPECT_EQ(screen.cursorRow(), 25);
    EXPECT_EQ(screen.cursorColumn(), 1);
}

}  // namespace

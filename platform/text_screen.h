// The 80 x 25 text screen and the console rules of the program's output, kept in one place.
// Front ends only read the cells; rows and columns count from 1. The graphics screen keeps one
// of 30 rows for its text, with a painter that draws the cells as glyphs.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/dos_colour.h"

namespace platform {

struct Cell {
    unsigned char character = ' ';  // code page 866
    // The number of the foreground colour; the background is always black.
    std::uint8_t colour = colourNumber(DosColour::LightGray);
    friend bool operator==(const Cell&, const Cell&) = default;
};

// Told of every change of the cells as it happens.
class CellPainter {
  public:
    virtual void cellWritten(int row, int column, const Cell& cell) = 0;
    // Every row moved up by one and the last row is blank.
    virtual void scrolledUp() = 0;
    virtual void cleared() = 0;

  protected:
    ~CellPainter() = default;
};

class TextScreen {
  public:
    static constexpr int ROWS = 25;  // of the text mode
    static constexpr int COLUMNS = 80;
    static constexpr int PRINT_ZONE_WIDTH = 14;

    TextScreen() : TextScreen(ROWS, nullptr) {}
    TextScreen(int rows, CellPainter& painter) : TextScreen(rows, &painter) {}

    int rows() const { return rows_; }

    const Cell& cellAt(int row, int column) const;
    int cursorRow() const { return row_; }
    // The column the cursor is shown at; after the last column was written it stays there
    // until the next character moves it to the next line.
    int cursorColumn() const { return column_ > COLUMNS ? COLUMNS : column_; }
    bool cursorVisible() const { return cursorVisible_; }
    DosColour colour() const { return colour_; }
    // Counts every change of cells or cursor, so presenters redraw only when it moved.
    std::uint64_t revision() const { return revision_; }

    void clear();
    void locate(int row, int column);
    void setCursorVisible(bool visible);
    void setColour(DosColour colour) { colour_ = colour; }

    // Prints one item: when it does not fit in the rest of the line and the cursor is not at
    // the start of one, it begins on the next line; a longer text wraps, and the screen
    // scrolls at the bottom.
    void print(std::string_view text);
    // Ends the current line.
    void newLine();
    // Fills with blanks up to the column, or goes to that column of the next line when the
    // cursor is already past it.
    void advanceToColumn(int column);
    // Moves to the next 14-column print zone, or to the start of the next line when that zone
    // would not fit.
    void nextPrintZone();
    // Moves the cursor back on its row without changing cells (line editing, key choices).
    void moveBack(int columns);
    // Writes one character at the cursor without the fitting rule (echo of typed keys).
    void putCharacter(unsigned char character);
    // Whether the cursor is at the first column of its row.
    bool atLineStart() const { return column_ == 1; }
    int rawColumn() const { return column_; }

  private:
    TextScreen(int rows, CellPainter* painter);
    void scrollUp();
    void lineFeed();
    void touch() { ++revision_; }

    int rows_;
    CellPainter* painter_;
    std::vector<Cell> cells_;
    int row_ = 1;
    int column_ = 1;  // COLUMNS + 1 after the last column of a row was written
    DosColour colour_ = DosColour::LightGray;
    bool cursorVisible_ = true;
    std::uint64_t revision_ = 0;
};

}  // namespace platform

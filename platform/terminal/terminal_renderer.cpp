/*
 * Draws the text screen by comparing it with a copy of what the terminal shows, and appends the
 * differences to the caller's string. The first frame clears and draws every cell; later ones stop
 * early at an unchanged revision, otherwise visit the cells and rewrite those that differ. The
 * current colour and cursor position are tracked, so that neighbouring cells of one colour need no
 * sequences between them.
 */
#include "platform/terminal/terminal_renderer.h"

#include "platform/cp866.h"
#include "platform/terminal/terminal_sequences.h"

namespace platform::terminal {

namespace {

// Rows and columns count from 1: with 80 columns, row 2, column 1 is index 80.
std::size_t indexOf(int row, int column) {
    return static_cast<std::size_t>((row - 1) * TextScreen::COLUMNS + (column - 1));
}

}  // namespace

TerminalRenderer::TerminalRenderer(ColourMode mode)
    : blackBackground_(backgroundSequence(mode, 0)) {
    for (std::size_t colour = 0; colour < colourSequences_.size(); ++colour) {
        colourSequences_[colour] = foregroundSequence(mode, static_cast<int>(colour));
    }
}

void TerminalRenderer::render(const TextScreen& screen, std::string& out) {
    if (!drawn_) {
        drawAll(screen, out);
        return;
    }
    if (screen.revision() == drawnRevision_) {
        return;
    }
    drawnRevision_ = screen.revision();
    if (!screen.cursorVisible() && cursorVisible_) {
        out += "\x1b[?25l";  // before drawing, so that it does not flit over the changes
        cursorVisible_ = false;
    }
    for (int row = 1; row <= TextScreen::ROWS; ++row) {
        for (int column = 1; column <= TextScreen::COLUMNS; ++column) {
            const Cell& cell = screen.cellAt(row, column);
            if (cell != shown_[indexOf(row, column)]) {
                drawCell(row, column, cell, out);
            }
        }
    }
    // Comes last, because drawing leaves the terminal's cursor behind the last cell written.
    placeCursor(screen, out);
}

void TerminalRenderer::drawAll(const TextScreen& screen, std::string& out) {
    out += "\x1b[0m";
    // The only place that sets the background: drawCell changes just the foreground and relies on
    // black staying in force.
    out += blackBackground_;
    out += "\x1b[?25l\x1b[2J";
    // No cell colour equals -1, so the first cell sends its colour after the reset above.
    colour_ = -1;
    cursorVisible_ = false;
    for (int row = 1; row <= TextScreen::ROWS; ++row) {
        for (int column = 1; column <= TextScreen::COLUMNS; ++column) {
            drawCell(row, column, screen.cellAt(row, column), out);
        }
    }
    drawn_ = true;
    drawnRevision_ = screen.revision();
    placeCursor(screen, out);
}

void TerminalRenderer::drawCell(int row, int column, Cell cell, std::string& out) {
    // Cells drawn one after another in a row need no move, as the terminal advances its cursor by
    // itself.
    if (row != row_ || column != column_) {
        moveTo(row, column, out);
    }
    if (cell.colour != colour_) {
        // The mask keeps the index within 0 to 15.
        out += colourSequences_[cell.colour & 0x0F];
        colour_ = cell.colour;
    }
    appendUtf8(out, CP866_GLYPHS[cell.character]);
    // Recorded with every cell drawn, since the next render compares against it; a cell written
    // without this would be judged by its old content.
    shown_[indexOf(row, column)] = cell;
    // After the last column the terminal's cursor waits to wrap: its place is not certain.
    column_ = column < TextScreen::COLUMNS ? column + 1 : 0;
}

void TerminalRenderer::moveTo(int row, int column, std::string& out) {
    appendMoveTo(out, row, column);
    row_ = row;
    column_ = column;
}

void TerminalRenderer::placeCursor(const TextScreen& screen, std::string& out) {
    // Nothing to place: render or drawAll has already hidden the cursor.
    if (!screen.cursorVisible()) {
        return;
    }
    if (screen.cursorRow() != row_ || screen.cursorColumn() != column_) {
        moveTo(screen.cursorRow(), screen.cursorColumn(), out);
    }
    // Shown only after the move, so that it appears directly at its place.
    if (!cursorVisible_) {
        out += "\x1b[?25h";
        cursorVisible_ = true;
    }
}

}  // namespace platform::terminal

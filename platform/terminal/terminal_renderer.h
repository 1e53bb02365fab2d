// Turns the text screen into the bytes that show it in a UTF-8 terminal: the whole screen
// the first time, afterwards only the cells that changed and the cursor.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/terminal/colour_mode.h"
#include "platform/text_screen.h"

namespace platform::terminal {

class TerminalRenderer {
  public:
    explicit TerminalRenderer(ColourMode mode);

    // Appends what brings the terminal from the last frame to this screen; nothing when the
    // screen did not change.
    void render(const TextScreen& screen, std::string& out);
    // Forgets what the terminal shows, so that the next frame draws everything (after the
    // terminal was resized, cleared or written over).
    void invalidate() { drawn_ = false; }

  private:
    void drawAll(const TextScreen& screen, std::string& out);
    void drawCell(int row, int column, Cell cell, std::string& out);
    void moveTo(int row, int column, std::string& out);
    void placeCursor(const TextScreen& screen, std::string& out);

    std::array<std::string, 16> colourSequences_;
    std::string blackBackground_;
    std::array<Cell, TextScreen::ROWS * TextScreen::COLUMNS> shown_{};
    bool drawn_ = false;
    std::uint64_t drawnRevision_ = 0;  // the screen's revision that the terminal shows
    int colour_ = -1;                  // the foreground the terminal writes with; -1 when unknown
    int row_ = 0;                      // where the terminal's cursor is; 0 when unknown
    int column_ = 0;
    bool cursorVisible_ = false;
};

}  // namespace platform::terminal

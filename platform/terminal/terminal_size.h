#pragma once

#include "platform/text_screen.h"

namespace platform::terminal {

struct TerminalSize {
    int columns = 0;  // 0 when the terminal does not tell its size
    int rows = 0;
    int pixelWidth = 0;  // of the whole text area; 0 where the terminal does not tell it
    int pixelHeight = 0;
};

// Whether the 80 x 25 screen fits. A terminal that does not tell its size (some
// pseudo-terminals report 0 x 0) is taken to be large enough.
constexpr bool holdsTextScreen(TerminalSize size) {
    if (size.columns == 0 || size.rows == 0) {
        return true;
    }
    return size.columns >= TextScreen::COLUMNS && size.rows >= TextScreen::ROWS;
}

}  // namespace platform::terminal

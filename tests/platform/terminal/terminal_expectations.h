// Checks of what an emulated terminal shows against the text screen it should show.
#pragma once

#include <gtest/gtest.h>

#include "platform/terminal/colour_mode.h"
#include "platform/text_screen.h"
#include "vterm_terminal.h"

namespace terminal_test {

// The cell shows DOS colour `dos`: its VGA colour, or the terminal colour it becomes.
::testing::AssertionResult showsColour(const VTermColor& shown, platform::terminal::ColourMode mode,
                                       int dos);
::testing::AssertionResult showsBlack(const VTermColor& shown, platform::terminal::ColourMode mode);

// Every cell of the screen with its glyph and colour, and the cursor.
void expectShows(const VtermTerminal& terminal, const platform::TextScreen& screen,
                 platform::terminal::ColourMode mode);

}  // namespace terminal_test

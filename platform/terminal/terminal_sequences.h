// The escape sequences that the text and the picture renderers both write.
#pragma once

#include <string>

#include "platform/terminal/colour_mode.h"

namespace platform::terminal {

void appendNumber(std::string& out, int value);
// Puts the terminal's cursor at the row and column, from 1.
void appendMoveTo(std::string& out, int row, int column);

// Writing in, or on, DOS colour `colour` (0 to 15): its VGA colour, or the terminal colour it
// becomes (DOS 1 is blue, ANSI 1 red).
std::string foregroundSequence(ColourMode mode, int colour);
std::string backgroundSequence(ColourMode mode, int colour);

}  // namespace platform::terminal

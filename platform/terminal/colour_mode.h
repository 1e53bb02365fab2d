// How many colours the terminal shows: the exact VGA colours, or the 16 terminal colours.
#pragma once

namespace platform::terminal {

enum class ColourMode { TrueColour, Sixteen };

// The mode a terminal announces in COLORTERM and TERM; either may be missing (null).
ColourMode colourModeFor(const char* colorterm, const char* term);

}  // namespace platform::terminal

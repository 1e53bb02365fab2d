// Printing that keeps to the rows of the text screen: a text on a line of its own, and texts
// that never spill over or scroll the rows below.
#pragma once

#include <string_view>

#include "platform/text_screen.h"

namespace shell {

// Ends the current line unless the cursor is at the start of one.
void startOwnLine(platform::TextScreen& screen);
// The text at the column on a line of its own.
void printOwnLine(platform::TextScreen& screen, int column, std::string_view text);

// Prints what fits in the rest of the cursor's row and drops the rest, so that a value wider
// than its field never spills over the rows below.
void printWithinRow(platform::TextScreen& screen, std::string_view text);

// Prints the item where the console rules put it, unless that would go on beyond `lastRow`
// (0: the last row, which must not scroll); false when it was left out.
bool printWithinRows(platform::TextScreen& screen, std::string_view item, int lastRow = 0);

}  // namespace shell

// What a terminal too small for the 80 x 25 screen shows instead of it.
#pragma once

#include <string>

#include "platform/terminal/terminal_size.h"

namespace platform::terminal {

// The bytes that clear the terminal and ask, in English and Russian, for a larger one,
// wrapped and centred in the size there is (cut where even that does not fit).
std::string enlargeRequest(TerminalSize size);

}  // namespace platform::terminal

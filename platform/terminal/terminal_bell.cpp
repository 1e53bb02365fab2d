/*
 * Writes the BEL control character to the session for each beep.
 */
#include "platform/terminal/terminal_bell.h"

namespace platform::terminal {

void TerminalBell::beep() {
    session_.write("\a");
}

}  // namespace platform::terminal

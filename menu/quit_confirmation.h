#pragma once

#include "platform/platform.h"
#include "shell/program_state.h"

namespace menu {

// The tune played when the operator leaves the program.
inline constexpr const char* FAREWELL_TUNE =
    "T200MLO1DFAFGGFEAAGGDDDP4FA>CP64CDDC<A+AAAP4BBMLO2D-D-ED<AAP4EDAGB-B-P4>C<B-AAGFAAGGDD";

// "Выйти из программы [Y/N] ?" under a rule; true when the operator confirms, and the
// farewell tune is then started. A refusal makes M the menu's default again.
bool confirmQuit(platform::Platform& platform, shell::ProgramState& state);

}  // namespace menu

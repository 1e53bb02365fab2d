#pragma once

#include "platform/platform.h"
#include "shell/program_state.h"

namespace shell {

// The tune played when the operator leaves the program.
inline constexpr const char* FAREWELL_TUNE =
    "T200MLO1DFAFGGFEAAGGDDDP4FA>CP64CDDC<A+AAAP4BBMLO2D-D-ED<AAP4EDAGB-B-P4>C<B-AAGFAAGGDD";

// The whole program: start-up values, the title screen and the main menu, until the operator
// confirms quitting. Returns after the farewell tune was started.
void runMainMenu(platform::Platform& platform);

// One pass of the menu on the given state; false when the operator confirmed quitting.
bool runMenuPass(platform::Platform& platform, ProgramState& state);

}  // namespace shell

#pragma once

#include "platform/platform.h"
#include "shell/program_state.h"

namespace menu {

// The whole program: start-up values, the title screen and the main menu, until the operator
// confirms quitting. Returns after the farewell tune was started.
void runMainMenu(platform::Platform& platform);
// The same from start values other than the program's own (those of the settings file).
void runMainMenuFrom(platform::Platform& platform, shell::ProgramState state);

// One pass of the menu on the given state; false when the operator confirmed quitting.
bool runMenuPass(platform::Platform& platform, shell::ProgramState& state);

}  // namespace menu

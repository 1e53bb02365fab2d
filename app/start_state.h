// The program state at start: the program's own start values, with those that the settings
// file or the options give in their places.
#pragma once

#include "app/launch_options.h"
#include "shell/program_state.h"

namespace app {

shell::ProgramState startStateFor(const LaunchOptions& options);

}  // namespace app

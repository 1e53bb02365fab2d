// The measurement of the chosen specimen after a cleaning step, from the step label to the
// line added to its file.
#pragma once

#include "platform/platform.h"
#include "shell/program_state.h"

namespace measure {

// Asks for the step, measures the positions, adds the result as a new line of the current
// specimen, shows it under the earlier lines and, when the operator agrees, appends it to the
// specimen's file with a comment. A failed write is reported and the question asked again;
// the line stays in memory in any case.
void measureSpecimen(platform::Platform& platform, shell::ProgramState& state);

}  // namespace measure

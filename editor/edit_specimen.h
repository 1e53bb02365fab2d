// The specimen editor (key E): the header, then the lines, then the question whether to
// write the corrected specimen.
#pragma once

#include <string>

#include "platform/platform.h"
#include "shell/program_state.h"

namespace editor {

// Corrects the current specimen, just read from its file, in memory, and writes it whole
// when something changed and the operator agrees. `currentStepLabel` is the program's
// cleaning-step label: a label corrected here becomes the default of the next measurement.
void editSpecimen(platform::Platform& platform, shell::ProgramState& state,
                  std::string& currentStepLabel);

}  // namespace editor

// The creation screen: new specimens with their remark, orientation and volume, each written
// as a PMD and a KLY file, and duplicates with the same header under other numbers.
#pragma once

#include <string_view>

#include "platform/platform.h"
#include "shell/program_state.h"

namespace specimens {

// The whole screen, until the operator answers Q at a number question; then `menuKey` is
// "F" and the current specimen's name is empty.
void createSpecimenFiles(platform::Platform& platform, shell::ProgramState& state);

// The remark and the orientation questions, repeated until the operator confirms them; the
// current header then holds the values to be written.
void enterOrientation(platform::Platform& platform, shell::ProgramState& state);

}  // namespace specimens

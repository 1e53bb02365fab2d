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

enum class NumberCheck { TooLong, NotFileName, Taken, Fresh };

// Whether a number can be given to a specimen: at most 8 characters, a plain file name, and
// not the number of another specimen of the working directory.
NumberCheck checkSpecimenNumber(const shell::ProgramState& state, std::string_view name);

// Shows why a number was refused, in the words of the creation screen; false when it can be
// used.
bool showNumberRefusal(platform::TextScreen& screen, NumberCheck check);

// Whether a PMD file of this name is in the specimen list.
bool isNameTaken(const shell::ProgramState& state, std::string_view name);

}  // namespace specimens

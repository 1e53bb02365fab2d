// The check of a new specimen number, which names the specimen's files, and the words that
// tell the operator why one was refused.
#pragma once

#include <string_view>

#include "platform/text_screen.h"
#include "shell/program_state.h"

namespace specimens {

enum class NumberCheck { TooLong, NotFileName, Taken, Fresh };

// Whether a number can be given to a specimen: at most LONGEST_SPECIMEN_NUMBER characters, a plain
// file name, and not the number of another specimen of the working directory.
NumberCheck checkSpecimenNumber(const shell::ProgramState& state, std::string_view name);

// Shows why a number was refused, in the words of the creation screen; false when it can be
// used.
bool showNumberRefusal(platform::TextScreen& screen, NumberCheck check);

// Whether a PMD file of this name is in the specimen list.
bool isNameTaken(const shell::ProgramState& state, std::string_view name);

}  // namespace specimens

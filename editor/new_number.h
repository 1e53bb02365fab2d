// The new number of an edited specimen: the number is its file name, so it follows the rules
// of new specimens, and it may not take the file of another specimen.
#pragma once

#include <string_view>

#include "platform/text_screen.h"
#include "shell/program_state.h"

namespace editor {

// Whether the specimen read from the file of `readName` may be renamed `number`: back to its
// own number, or one that a new specimen could take (specimens::checkSpecimenNumber). A
// refused number is answered on the screen with the reason.
bool acceptNewNumber(platform::TextScreen& screen, const shell::ProgramState& state,
                     std::string_view number, std::string_view readName);

}  // namespace editor

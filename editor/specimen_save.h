// The last phase of the editor: the question whether to write the changed specimen, and the
// writing under its number, the file of its old number removed after a renaming and its
// kept fits carried over to the new number.
#pragma once

#include <string_view>

#include "platform/platform.h"
#include "shell/program_state.h"

namespace editor {

// "Записать [Y/N] ?" until the specimen is written or the operator answers N; a failure is
// shown and the question asked again, the edits staying in memory. A specimen read from the
// file of another number, `readName`, is written under its new number first and that file is
// removed after it, so that the specimen keeps one file.
void saveEditedSpecimen(platform::Platform& platform, shell::ProgramState& state,
                        std::string_view readName);

}  // namespace editor

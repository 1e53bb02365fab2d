// The first phase of the editor: the specimen's header on the screen, then the commands that
// correct its number, remark, orientation and volume.
#pragma once

#include <string_view>

#include "editor/edit_flags.h"
#include "platform/platform.h"
#include "shell/program_state.h"

namespace editor {

// Number and remark, then the orientation and the volume as the operator measures them:
// the specimen angle -b, the bedding azimuth (dip direction) and the volume in cm³.
void showHeader(platform::TextScreen& screen, const specimens::SpecimenHeader& header);

// The question whether to change anything, the command loop until R, and then every line of
// the current specimen recomputed when an orientation value or the volume changed. The
// specimen was read from the file of `readName`.
void editHeader(platform::Platform& platform, shell::ProgramState& state, std::string_view readName,
                EditFlags& flags);

}  // namespace editor

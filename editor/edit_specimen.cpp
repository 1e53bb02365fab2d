/*
 * Runs the two editing phases in order over one set of flags and goes on to the save only if
 * `save` was raised.
 */
#include "editor/edit_specimen.h"

#include "editor/edit_flags.h"
#include "editor/header_editing.h"
#include "editor/line_editing.h"
#include "editor/specimen_save.h"

namespace editor {

void editSpecimen(platform::Platform& platform, shell::ProgramState& state,
                  std::string& currentStepLabel) {
    // A copy, because editHeader may replace the name while the save still needs the one read.
    const std::string readName = state.specimen.header.name;
    EditFlags flags;
    showHeader(platform.screen, state.specimen.header);
    editHeader(platform, state, readName, flags);
    editLines(platform, state.specimen, currentStepLabel, flags);
    if (flags.save) {
        saveEditedSpecimen(platform, state, readName);
    }
}

}  // namespace editor

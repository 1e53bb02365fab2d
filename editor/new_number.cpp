#include "editor/new_number.h"

#include "platform/dos_names.h"
#include "specimens/specimen_number.h"

namespace editor {

bool acceptNewNumber(platform::TextScreen& screen, const shell::ProgramState& state,
                     std::string_view number, std::string_view readName) {
    // Back to the number of its own file: that file is the one the save writes again.
    if (platform::sameIgnoringCase(number, readName)) {
        return true;
    }
    // Another specimen's number would make the save write over that specimen's file.
    return !specimens::showNumberRefusal(screen, specimens::checkSpecimenNumber(state, number));
}

}  // namespace editor

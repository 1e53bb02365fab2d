// The second phase of the editor: the measurement lines as a framed table, page by page, and
// the commands that correct or delete the line the operator picks.
#pragma once

#include <string>

#include "editor/edit_flags.h"
#include "platform/platform.h"
#include "specimens/specimen.h"

namespace editor {

// Shows lines `first` to `last` (`last` lowered to the specimen's line count when it is
// larger) and asks for the line to correct: a number from first to last, or 0 for none.
int showLinePage(platform::Platform& platform, const specimens::Specimen& specimen, int first,
                 int& last);

// Every page of the table, with the commands for each line picked. A corrected label also
// stays in `stepLabel`, the default of the next measurement.
void editLines(platform::Platform& platform, specimens::Specimen& specimen, std::string& stepLabel,
               EditFlags& flags);

}  // namespace editor

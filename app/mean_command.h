// jr4lab mean (FILE.pmd... | --dir DIR) [--coords specimen|geographic|bedding]
//             [--component NAME] [--json]
#pragma once

#include "app/commands.h"

namespace app {

int meanCommand(CommandArguments arguments);

}  // namespace app

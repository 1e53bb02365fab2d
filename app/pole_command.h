// jr4lab pole (FILE.pmd... | --dir DIR) --lat DEG --lon DEG [--coords geographic|bedding]
//             [--component NAME] [--json]
#pragma once

#include "app/commands.h"

namespace app {

int poleCommand(CommandArguments arguments);

}  // namespace app

// jr4lab test fold (FILE.pmd... | --dir DIR) [--component NAME] [--runs N] [--seed N] [--json]
// jr4lab test reversal (FILE.pmd... | --dir DIR) [--coords geographic|bedding]
//             [--component NAME] [--runs N] [--seed N] [--json]
#pragma once

#include "app/commands.h"

namespace app {

int testCommand(CommandArguments arguments);

}  // namespace app

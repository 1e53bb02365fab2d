// jr4lab advise FILE.pmd [--coords specimen|geographic|bedding] [--json]
#pragma once

#include "app/commands.h"

namespace app {

int adviseCommand(CommandArguments arguments);

}  // namespace app

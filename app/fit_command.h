// jr4lab fit FILE.pmd --from STEP --to STEP [--kind line|anchored|plane]
//            [--coords specimen|geographic|bedding] [--exclude STEP[,STEP...]]
//            [--save [--component NAME]] [--json]
#pragma once

#include "app/commands.h"

namespace app {

int fitCommand(CommandArguments arguments);

}  // namespace app

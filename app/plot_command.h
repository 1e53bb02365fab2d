// jr4lab plot zijderveld|stereogram|decay|site|panel (FILE.pmd... | --dir DIR) -o OUT.svg|.pdf|.png
//             [--coords specimen|geographic|bedding] [--projection 1-4]
//             [--net equal-area|equal-angle] [--component NAME] [--screen]
//             [--labels none|ends|all]
// jr4lab plot fold (FILE.pmd... | --dir DIR) -o OUT.svg|.pdf|.png [--component NAME]
//             [--runs N] [--seed N]
#pragma once

#include "app/commands.h"

namespace app {

int plotCommand(CommandArguments arguments);

}  // namespace app

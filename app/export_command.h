// jr4lab export magic|puffinplot|pmd-compat|paleomag-csv|csv (FILE.pmd... | --dir DIR) -o OUT
//               [--meta FILE] [--location NAME] [--location-type TYPE] [--site NAME]
//               [--lat DEG] [--lon DEG] [--age VALUE] [--age-unit UNIT] [--lithology WORD]
//               [--geologic-class WORD] [--geologic-type WORD] [--citation TEXT]
//               [--component NAME]
#pragma once

#include "app/commands.h"

namespace app {

int exportCommand(CommandArguments arguments);

}  // namespace app

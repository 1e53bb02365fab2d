// What the PMD files do not hold for the MagIC tables: the export's options, also given as
// "key = value" lines of a --meta file.
#pragma once

#include <string>
#include <variant>

#include "app/command_arguments.h"
#include "exchange/magic_tables.h"

namespace app {

// The metadata of the options and the --meta file (the options given override the file), or
// a line for the user naming what cannot be used.
std::variant<exchange::MagicMetadata, std::string> metadataOf(const ParsedArguments& options);

}  // namespace app

// The KLY file of a specimen: its number, volume and remark and the column titles of the
// susceptibility table, for the kappabridge's computer. It is only ever written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "shell/program_state.h"
#include "specimens/file_outcome.h"
#include "specimens/specimen.h"

namespace specimens {

// Drive, path, name and ".kly".
std::string klyFileName(const shell::ProgramState& state, std::string_view name);

// The three lines of the file of a specimen with this header, under the name given.
std::vector<std::string> klyFileLines(const SpecimenHeader& header, std::string_view name);

// Creates or replaces the file of `name` from the current header.
FileOutcome writeKlyFile(platform::Platform& platform, const shell::ProgramState& state,
                         std::string_view name);

}  // namespace specimens

// The specimen files of the working directory: how many, their sorted names, and the
// numbered table of them on the screen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "shell/program_state.h"

namespace specimens {

// The names without extension of the files of the working directory with this extension,
// as the directory gives them (upper case), in no particular order.
std::vector<std::string> listedNames(platform::Platform& platform, const shell::ProgramState& state,
                                     std::string_view extension);

// 0 when there are none or the directory does not exist.
std::int16_t countFiles(platform::Platform& platform, const shell::ProgramState& state,
                        std::string_view extension);

// `specimenCount` and `specimenList`, sorted by the code page 866 codes of the names, a name
// before the longer ones it begins; with no files the old entries stay unused.
void buildSpecimenList(platform::Platform& platform, shell::ProgramState& state,
                       std::string_view extension);

// The numbered table, five names to a line, or the message that there are none.
void showSpecimenList(platform::Platform& platform, const shell::ProgramState& state,
                      std::string_view extension);

// A clear screen, then the list of the PMD files built and shown.
void refreshSpecimenList(platform::Platform& platform, shell::ProgramState& state);

}  // namespace specimens

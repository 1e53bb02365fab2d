// The drive and path of the working directory, where every file of the program lives.
#pragma once

#include <string>
#include <string_view>

#include "platform/platform.h"
#include "shell/program_state.h"

namespace specimens {

// Before the first activity on specimens: the "disk not defined" message and the dialogue.
void ensureWorkDirectory(platform::Platform& platform, shell::ProgramState& state);

// Asks for the drive A to E and the path on it. The path is not tested here: one that does
// not exist simply lists no files.
void changeWorkDirectory(platform::Platform& platform, shell::ProgramState& state);

// After the list of a working folder that does not exist: asks whether to create it, and
// does on Y (the default is N).
void offerToCreateWorkDirectory(platform::Platform& platform, const shell::ProgramState& state);

// The path as stored from a typed field: "DATA", "\DATA" and "DATA\" all give "\DATA\"; an
// empty field keeps the path.
std::string workPathFrom(std::string_view field, std::string_view current);

}  // namespace specimens

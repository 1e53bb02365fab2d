// The step advisor at the measurement: its row under the result of a specimen with three lines
// or more (what remains, the last component, the next step) and a red row for each warning;
// and its step as the default of the specimen's next measurement. Nothing while it is off.
#pragma once

#include <optional>
#include <string>

#include "platform/text_screen.h"
#include "shell/program_state.h"

namespace measure {

// Prints the rows from the start of the cursor's row on and returns how many it printed.
int showAdvice(platform::TextScreen& screen, const shell::ProgramState& state);

// The step the advisor proposes for the current specimen; nothing when it is off, the
// specimen has fewer than three lines, or the advisor says stop.
std::optional<std::string> advisedStep(const shell::ProgramState& state);

}  // namespace measure

// The screen after a measurement: the specimen, its earlier lines and the new one below them.
#pragma once

#include "platform/text_screen.h"
#include "shell/program_state.h"

namespace measure {

// Up to this many earlier lines are shown above the new one.
inline constexpr int EARLIER_LINES_SHOWN = 15;

// The current specimen, whose last line is the new one, from a clear screen.
void showMeasurementResult(platform::TextScreen& screen, const shell::ProgramState& state);

}  // namespace measure

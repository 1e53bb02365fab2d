// The position dialog: the operator measures the specimen position by position, sees each
// reading and the result so far, and accepts the result or measures positions again.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "measure/position_scheme.h"
#include "measure/readout_probe.h"
#include "measure/vector_reduction.h"
#include "platform/platform.h"
#include "shell/program_state.h"

namespace measure {

// The last reading of each position, as the reader returned it; nothing where none was made.
using PositionReadings = std::array<std::optional<ProbedPass>, MAX_POSITIONS>;

// Measures the current specimen `name` after the cleaning step and returns the latest result;
// its X, Y and Z are all 0 when nothing was measured. The bench is told where the specimen
// lies before each reading. Changes nothing in the state; the readings behind the result go
// to `readings` when given.
MeasurementResult measurePositions(platform::Platform& platform, const shell::ProgramState& state,
                                   std::string_view name, std::string_view stepLabel,
                                   PositionReadings* readings = nullptr);

}  // namespace measure

// The journal's records of a measurement: the readings behind an accepted result, and the
// line as it was added to the specimen's file.
#pragma once

#include "measure/position_dialog.h"
#include "platform/platform.h"
#include "shell/program_state.h"

namespace measure {

// The positions read with the two values of each reading (and, from a real or replayed
// read-out, its eight status bytes), the specimen kind, the standard volume and the line the
// result makes for the current specimen's last line.
void journalMeasurement(platform::Platform& platform, shell::ProgramState& state,
                        const PositionReadings& readings);

// The current specimen's last line, as it was added to its file.
void journalWrittenLine(platform::Platform& platform, shell::ProgramState& state);

}  // namespace measure

// jr4lab probe [--instrument KIND] [--count N] [--settle-us N]: reads the read-out and says
// whether the port and the read-out behind it answer. It writes no file. The instrument and
// the settling time are those of the settings file unless given.
#pragma once

#include <ostream>

#include "app/commands.h"
#include "platform/instrument/port_calls.h"

namespace app {

// Each pass's status bytes, their decoding and the two values to `out`, then the verdict; a
// parallel port is reached through `calls`. Done (0) when the read-out answers, an input that
// cannot be used (3) for the other verdicts, unusable arguments (2) with one line to `err`.
int runProbe(CommandArguments arguments, platform::instrument::PortCalls& calls, std::ostream& out,
             std::ostream& err);

// The same on the machine's own ports, to standard output.
int probeCommand(CommandArguments arguments);

}  // namespace app

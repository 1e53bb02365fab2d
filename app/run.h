#pragma once

#include "platform/instrument/port_calls.h"

namespace app {

// Parses the launch options, builds the platform they ask for and runs the program.
// Returns the process's exit status. A parallel port is reached through `portCalls`.
int run(int argc, char** argv,
        platform::instrument::PortCalls& portCalls = platform::instrument::systemPortCalls());

}  // namespace app

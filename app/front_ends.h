// The front ends the program can run in; each builds its platform from the launch options,
// runs the program and returns the exit status.
#pragma once

#include "app/launch_options.h"
#include "platform/instrument/port_calls.h"

namespace app {

inline constexpr int EXIT_QUIT = 0;
inline constexpr int EXIT_INTERNAL_FAILURE = 1;
inline constexpr int EXIT_UNUSABLE_OPTIONS = 2;
inline constexpr int EXIT_KEYS_RAN_OUT = 3;

// A parallel port is reached through `portCalls`.
int runHeadless(const LaunchOptions& options, platform::instrument::PortCalls& portCalls);
int runTerminal(const LaunchOptions& options, platform::instrument::PortCalls& portCalls);
int runWindow(const LaunchOptions& options, platform::instrument::PortCalls& portCalls);

}  // namespace app

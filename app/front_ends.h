// The front ends the program can run in; each builds its platform from the launch options,
// runs the program and returns the exit status.
#pragma once

#include <memory>

#include "app/launch_options.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace app {

inline constexpr int EXIT_QUIT = 0;
inline constexpr int EXIT_INTERNAL_FAILURE = 1;
inline constexpr int EXIT_UNUSABLE_OPTIONS = 2;
inline constexpr int EXIT_KEYS_RAN_OUT = 3;

int runHeadless(const LaunchOptions& options);
int runTerminal(const LaunchOptions& options);

// The fixed clock of --clock, else the machine's.
std::unique_ptr<platform::Clock> clockFor(const LaunchOptions& options);

// The files on the folders of --drive; C: is the folder the program was started in unless
// --drive gives it another.
std::unique_ptr<platform::Files> filesFor(const LaunchOptions& options);

}  // namespace app

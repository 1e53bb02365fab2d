#pragma once

namespace app {

// Parses the launch options, builds the platform they ask for and runs the program.
// Returns the process's exit status.
int run(int argc, char** argv);

}  // namespace app

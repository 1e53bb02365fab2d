// The terminal front end: the screen in the terminal the program was started from.
#include <iostream>

#include "app/front_ends.h"

namespace app {

int runTerminal(const LaunchOptions&) {
    std::cerr << "jr4lab: the terminal front end is not ready yet\n";
    return EXIT_INTERNAL_FAILURE;
}

}  // namespace app

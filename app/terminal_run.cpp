// The terminal front end: the screen in the terminal the program was started from.
#include <iostream>

#include "app/front_ends.h"
#include "platform/platform.h"
#include "platform/terminal/terminal_front_end.h"
#include "shell/main_menu.h"

namespace app {

int runTerminal(const LaunchOptions& options) {
    platform::TextScreen screen;
    std::string error;
    auto terminal = platform::terminal::TerminalFrontEnd::open(screen, error);
    if (!terminal) {
        std::cerr << "jr4lab: " << error << '\n';
        return EXIT_UNUSABLE_OPTIONS;
    }
    platform::Speaker speaker(terminal->bell());
    auto clock = clockFor(options);
    auto files = filesFor(options);
    platform::Platform platform{screen, terminal->keyboard(), speaker, *clock, *files};
    shell::runMainMenu(platform);
    terminal->present();
    return EXIT_QUIT;
}

}  // namespace app

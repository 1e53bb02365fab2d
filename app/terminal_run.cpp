// The terminal front end: the screen in the terminal the program was started from.
#include <iostream>

#include "app/front_ends.h"
#include "app/services.h"
#include "app/start_state.h"
#include "menu/main_menu.h"
#include "platform/desktop/desktop_module_loader.h"
#include "platform/platform.h"
#include "platform/terminal/terminal_front_end.h"

namespace app {
namespace {

// How --graphics (or the settings file) chose to show the plots; nothing: as the terminal can.
std::optional<platform::terminal::PictureMode> pictureModeFor(
    const std::optional<std::string>& graphics) {
    using platform::terminal::PictureMode;
    if (!graphics) {
        return std::nullopt;
    }
    return *graphics == "kitty"   ? PictureMode::Kitty
           : *graphics == "sixel" ? PictureMode::Sixel
                                  : PictureMode::Symbols;
}

}  // namespace

int runTerminal(const LaunchOptions& options, platform::instrument::PortCalls& portCalls) {
    // Only --sound auto looks for the audio device; without the module (or SDL) the terminal
    // sounds its bell, as it does without an audio device.
    std::string noModule;
    const platform::desktop::DesktopModule* desktop =
        options.sound == "auto" ? platform::desktop::loadDesktopModule(noModule) : nullptr;
    std::unique_ptr<platform::terminal::TerminalFrontEnd> terminal;
    // A key pressed while a tune is waited for (the farewell tune) cuts it short.
    auto opened = openServices(
        options, desktop,
        [&terminal] { return terminal && terminal->keyboard().pollKey().has_value(); }, portCalls);
    if (const auto* error = std::get_if<std::string>(&opened)) {
        std::cerr << "jr4lab: " << *error << '\n';
        return EXIT_UNUSABLE_OPTIONS;
    }
    Services& services = std::get<Services>(opened);

    // Said before the terminal is taken, and so seen once it is given back.
    if (!options.graphics || *options.graphics == "sixel") {
        if (const auto missing = platform::terminal::TerminalFrontEnd::sixelsMissing()) {
            std::cerr << "jr4lab: " << *missing << "; sixel pictures are shown as block symbols\n";
        }
    }
    platform::TextScreen screen;
    platform::GraphicsScreen graphics(screen);
    std::string error;
    terminal = platform::terminal::TerminalFrontEnd::open(screen, graphics,
                                                          pictureModeFor(options.graphics), error);
    if (!terminal) {
        std::cerr << "jr4lab: " << error << '\n';
        return EXIT_UNUSABLE_OPTIONS;
    }
    platform::SoundSink& sound = services.sound ? *services.sound : terminal->bell();
    platform::Speaker speaker(sound);
    platform::Platform platform =
        platformWith(services, screen, graphics, terminal->keyboard(), speaker);
    menu::runMainMenuFrom(platform, startStateFor(options));
    terminal->present();
    auto failure = sound.finish();
    terminal.reset();  // the terminal is given back before anything more is said
    if (failure) {
        std::cerr << "jr4lab: " << *failure << '\n';
    }
    return EXIT_QUIT;
}

}  // namespace app

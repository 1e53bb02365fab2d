// The window front end: the program in one desktop window.
#include <iostream>

#include "app/front_ends.h"
#include "app/services.h"
#include "app/start_state.h"
#include "menu/main_menu.h"
#include "platform/desktop/desktop_module_loader.h"
#include "platform/platform.h"
#include "platform/window/window_front_end.h"

namespace app {

int runWindow(const LaunchOptions& options, platform::instrument::PortCalls& portCalls) {
    std::string error;
    const platform::desktop::DesktopModule* desktop = platform::desktop::loadDesktopModule(error);
    if (desktop == nullptr) {
        std::cerr << "jr4lab: --frontend window: " << error << '\n';
        return EXIT_UNUSABLE_OPTIONS;
    }
    std::unique_ptr<platform::window::WindowFrontEnd> window;
    // While a tune is waited for the window stays drawn; a key or closing it cuts the tune short.
    auto opened = openServices(
        options, desktop, [&window] { return window && window->stopRequested(); }, portCalls);
    if (const auto* unusable = std::get_if<std::string>(&opened)) {
        std::cerr << "jr4lab: " << *unusable << '\n';
        return EXIT_UNUSABLE_OPTIONS;
    }
    Services& services = std::get<Services>(opened);

    platform::TextScreen screen;
    platform::GraphicsScreen graphics(screen);
    window = desktop->openWindow(screen, graphics, "jr4lab \u2014 instrument " + options.instrument,
                                 error, platform::window::DisplayNeed::RealDisplay);
    if (!window) {
        std::cerr << "jr4lab: " << error << '\n';
        return EXIT_UNUSABLE_OPTIONS;
    }
    // Without an audio device the tunes are silent and the beep flashes the window.
    platform::SoundSink& sound = services.sound ? *services.sound : window->visualBell();
    platform::Speaker speaker(sound);
    platform::Platform platform =
        platformWith(services, screen, graphics, window->keyboard(), speaker);
    try {
        menu::runMainMenuFrom(platform, startStateFor(options));
    } catch (const platform::window::WindowClosed&) {
        // Closed by the operator: the program ended at the key it waited for, and every file
        // it wrote was closed before that wait.
        return EXIT_QUIT;
    }
    window->present();
    auto failure = sound.finish();
    window.reset();
    if (failure) {
        std::cerr << "jr4lab: " << *failure << '\n';
    }
    return EXIT_QUIT;
}

}  // namespace app

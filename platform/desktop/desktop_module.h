// What the desktop module offers the program: the window front end and the audio device, the
// two services that need SDL. The module is a shared library that app/ loads at run time only
// when one of them is wanted, so that every other start maps none of SDL's libraries.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/audio_device_sound.h"
#include "platform/graphics_screen.h"
#include "platform/text_screen.h"
#include "platform/window/window_front_end.h"

namespace platform::desktop {

struct DesktopModule {
    // The window on the screens, which must outlive it; `title` is UTF-8. Nothing, with a
    // message for the operator in `error`, when there is no display to show it.
    std::unique_ptr<window::WindowFrontEnd> (*openWindow)(const TextScreen& text,
                                                          const GraphicsScreen& graphics,
                                                          const std::string& title,
                                                          std::string& error,
                                                          window::DisplayNeed need);
    // The default audio device; nothing, with the reason, when there is none.
    std::unique_ptr<audio::AudioDeviceSound> (*openAudioDevice)(
        audio::AudioDeviceSound::StopRequest stopRequested, std::string& error);
};

// The file name of the module, and the name of the function in it that returns its
// DesktopModule (a `const DesktopModule* ()`).
inline constexpr const char* DESKTOP_MODULE_FILE = "jr4lab-desktop.so";
inline constexpr const char* DESKTOP_MODULE_ENTRY = "jr4lab_desktop_module";

}  // namespace platform::desktop

// The one symbol the desktop module exports: everything else in it is hidden.
#include "platform/desktop/desktop_module.h"
#include "platform/desktop/sdl_audio_sound.h"
#include "platform/window/sdl_window_front_end.h"

namespace {

// The table needs a function returning a pointer to AudioDeviceSound; this wrapper converts the
// SdlAudioSound pointer, which a plain function pointer cannot do.
std::unique_ptr<platform::audio::AudioDeviceSound> openSdlAudioDevice(
    platform::audio::AudioDeviceSound::StopRequest stopRequested, std::string& error) {
    return platform::desktop::SdlAudioSound::open(std::move(stopRequested), error);
}

constexpr platform::desktop::DesktopModule SDL_DESKTOP{platform::window::openSdlWindow,
                                                       openSdlAudioDevice};

}  // namespace

// C linkage keeps the symbol unmangled, so it equals the string in DESKTOP_MODULE_ENTRY.
extern "C" __attribute__((visibility("default"))) const platform::desktop::DesktopModule*
jr4lab_desktop_module() {
    return &SDL_DESKTOP;
}

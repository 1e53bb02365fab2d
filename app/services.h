// The services every front end shares, built from the launch options: clock, files, the
// instrument's ports and bench, and the sound sink.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/launch_options.h"
#include "platform/audio/audio_device_sound.h"
#include "platform/clock.h"
#include "platform/desktop/desktop_module.h"
#include "platform/files.h"
#include "platform/instrument/instrument.h"
#include "platform/platform.h"
#include "platform/sound_sink.h"

namespace app {

struct Services {
    std::unique_ptr<platform::Clock> clock;
    std::unique_ptr<platform::Files> files;
    platform::instrument::Instrument instrument;
    // Nothing where the front end keeps its own sound (the terminal's bell, silence).
    std::unique_ptr<platform::SoundSink> sound;
};

// Why each folder given to a drive cannot be one ("--drive A=/media/usb: no such folder"):
// the start refuses the first, --print-config shows them all.
std::vector<std::string> unusableDrives(const LaunchOptions& options);

// The services, or a line for the operator (without the "jr4lab: ") when an option names
// something that cannot be used. `--sound auto` sounds on the audio device of `desktop`; without
// the module (the headless runs, or when it is missing) the front end keeps its own sound.
// `stopSound` is asked while a tune is waited for; a parallel port is reached through
// `portCalls`.
std::variant<Services, std::string> openServices(
    const LaunchOptions& options, const platform::desktop::DesktopModule* desktop,
    platform::audio::AudioDeviceSound::StopRequest stopSound,
    platform::instrument::PortCalls& portCalls);

// A front end's platform: its own screens, keyboard and speaker with the shared services.
platform::Platform platformWith(Services& services, platform::TextScreen& screen,
                                platform::GraphicsScreen& graphics, platform::Keyboard& keyboard,
                                platform::Speaker& speaker);

}  // namespace app

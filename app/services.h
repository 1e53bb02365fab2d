// The services every front end shares, built from the launch options: clock, files, the
// instrument's ports and bench, and the sound sink.
#pragma once

#include <memory>
#include <string>
#include <variant>

#include "app/launch_options.h"
#include "platform/audio/sdl_audio_sound.h"
#include "platform/clock.h"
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

// How a front end may sound: through the audio device (when --sound auto finds one), or
// never aloud (the headless runs, where only a WAV file or silence make sense).
enum class AudioDevice { Allowed, Never };

// The services, or a line for the operator (without the "jr4lab: ") when an option names
// something that cannot be used. `stopSound` is asked while a tune is waited for; a parallel
// port is reached through `portCalls`.
std::variant<Services, std::string> openServices(
    const LaunchOptions& options, AudioDevice audio,
    platform::audio::SdlAudioSound::StopRequest stopSound,
    platform::instrument::PortCalls& portCalls);

// A front end's platform: its own screens, keyboard and speaker with the shared services.
platform::Platform platformWith(Services& services, platform::TextScreen& screen,
                                platform::GraphicsScreen& graphics, platform::Keyboard& keyboard,
                                platform::Speaker& speaker);

}  // namespace app

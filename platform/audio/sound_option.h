// The sound a front end gets from the --sound launch option.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/sound_sink.h"

namespace platform::audio {

// A sentence for the operator, such as "cannot write the sound file 'a.wav': Permission denied".
struct SoundOptionError {
    std::string message;
};

// The sink, or nullptr where the front end keeps its own sound: the terminal's bell, the
// headless silence.
using OpenedSound = std::variant<std::unique_ptr<SoundSink>, SoundOptionError>;

// The machine's audio device, or nullptr when there is none to use.
using OpenAudioDevice = std::function<std::unique_ptr<SoundSink>()>;

// "none": silence, the beep too. "wav:FILE": everything played into the WAV file FILE.
// "auto": what openAudioDevice gives, or nullptr when it is empty or finds no device.
OpenedSound openSound(std::string_view option, const OpenAudioDevice& openAudioDevice);

}  // namespace platform::audio

// The sound a front end gets from the --sound launch option.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/audio/sdl_audio_sound.h"
#include "platform/sound_sink.h"

namespace platform::audio {

// A sentence for the operator, such as "cannot write the sound file 'a.wav': Permission denied".
struct SoundOptionError {
    std::string message;
};

// The sink, or nullptr where the front end keeps its own sound: the terminal's bell, the
// headless silence.
using OpenedSound = std::variant<std::unique_ptr<SoundSink>, SoundOptionError>;

// "none": silence, the beep too. "wav:FILE": everything played into the WAV file FILE.
// "auto": the audio device, or nullptr when none can be opened. stopRequested is asked while
// the audio device waits for a tune to end (see SdlAudioSound).
OpenedSound openSound(std::string_view option, SdlAudioSound::StopRequest stopRequested);

}  // namespace platform::audio

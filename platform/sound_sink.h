#pragma once

#include <optional>
#include <string>

#include "platform/music.h"

namespace platform {

// Where the speaker's notes go: an audio device, a WAV file, or nowhere.
class SoundSink {
  public:
    virtual ~SoundSink() = default;
    // Plays a tune; returns at once when the tune is a background one, else when it ended.
    virtual void play(const Tune& tune) = 0;
    // The short beep of the console bell.
    virtual void beep() = 0;
    // At the end of the run: lets what is still queued sound to its end, or as long as the
    // sink is asked to, and tells the failure the sink met while running, if any.
    virtual std::optional<std::string> finish() { return std::nullopt; }
};

}  // namespace platform

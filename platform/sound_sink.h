#pragma once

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
};

}  // namespace platform

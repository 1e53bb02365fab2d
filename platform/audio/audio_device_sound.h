// The speaker on the machine's audio device, as the program sees it: a SoundSink that sounds
// its queue in order. The device itself lives in the desktop module (platform/desktop/).
#pragma once

#include <functional>

#include "platform/sound_sink.h"

namespace platform::audio {

class AudioDeviceSound : public SoundSink {
  public:
    // Asked over and over while the sink waits for the sound to end; true cuts the sound
    // short (the queue is emptied and the wait ends). An empty one never asks.
    using StopRequest = std::function<bool()>;

    // The queued sound not yet handed to the device, in milliseconds.
    virtual double pendingMs() const = 0;
};

}  // namespace platform::audio

#pragma once

#include "platform/sound_sink.h"

namespace platform {

// The speaker switched off: every tune and beep is dropped.
class SilentSound : public SoundSink {
  public:
    void play(const Tune&) override {}
    void beep() override {}
};

}  // namespace platform

#pragma once

#include <vector>

#include "platform/sound_sink.h"

namespace platform {

// The silent sink that keeps what it was given, for tests and benchmarks to look at.
class RecordedSound : public SoundSink {
  public:
    void play(const Tune& tune) override { tunes.push_back(tune); }
    void beep() override { ++beeps; }

    std::vector<Tune> tunes;
    int beeps = 0;
};

}  // namespace platform

#pragma once

#include <string_view>

#include "platform/music.h"
#include "platform/sound_sink.h"

namespace platform {

// The PC speaker: parses the program's tunes and hands their notes to a sink.
class Speaker {
  public:
    explicit Speaker(SoundSink& sink) : sink_(sink) {}
    void play(std::string_view tune);
    void beep();

  private:
    SoundSink& sink_;
    MusicState state_;
};

}  // namespace platform

// The sound of a window without an audio device: tunes are silent, the beep flashes the
// picture for a moment.
#pragma once

#include "platform/sound_sink.h"
#include "platform/window/window_presenter.h"

namespace platform::window {

class VisualBell : public SoundSink {
  public:
    explicit VisualBell(WindowPresenter& presenter) : presenter_(presenter) {}

    void play(const Tune&) override {}
    void beep() override { presenter_.flash(); }

  private:
    WindowPresenter& presenter_;
};

}  // namespace platform::window

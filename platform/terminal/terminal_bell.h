// The speaker in a terminal: the beep is the terminal's bell.
#pragma once

#include "platform/sound_sink.h"
#include "platform/terminal/terminal_session.h"

namespace platform::terminal {

class TerminalBell : public SoundSink {
  public:
    explicit TerminalBell(TerminalSession& session) : session_(session) {}
    // A terminal has no way to play notes.
    void play(const Tune&) override {}
    void beep() override;

  private:
    TerminalSession& session_;
};

}  // namespace platform::terminal

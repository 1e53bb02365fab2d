// Keeps the terminal showing the text screen, or a request for a larger terminal while it
// is smaller than the screen.
#pragma once

#include <string>

#include "platform/terminal/colour_mode.h"
#include "platform/terminal/terminal_renderer.h"
#include "platform/terminal/terminal_session.h"
#include "platform/terminal/terminal_size.h"
#include "platform/text_screen.h"

namespace platform::terminal {

class TerminalPresenter {
  public:
    TerminalPresenter(TerminalSession& session, const TextScreen& screen, ColourMode mode);
    // Writes what changed since the last call; after a size change or a stop everything.
    void present();

  private:
    TerminalSession& session_;
    const TextScreen& screen_;
    TerminalRenderer renderer_;
    TerminalSize size_;
    bool requestShown_ = false;
    std::string frame_;
};

}  // namespace platform::terminal

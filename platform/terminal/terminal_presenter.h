// Keeps the terminal showing the screen of the mode the program is in: the text screen, or
// the graphics screen as a picture; a request for a larger terminal while it is smaller than
// the screen.
#pragma once

#include <optional>
#include <string>

#include "platform/graphics_screen.h"
#include "platform/terminal/colour_mode.h"
#include "platform/terminal/picture_layout.h"
#include "platform/terminal/picture_mode.h"
#include "platform/terminal/picture_renderer.h"
#include "platform/terminal/terminal_renderer.h"
#include "platform/terminal/terminal_session.h"
#include "platform/terminal/terminal_size.h"
#include "platform/text_screen.h"

namespace platform::terminal {

class TerminalPresenter {
  public:
    TerminalPresenter(TerminalSession& session, const TextScreen& screen,
                      const GraphicsScreen& graphics, ColourMode colours, PictureMode pictures);
    // Writes what changed since the last call; after a size change, a stop or a change of mode
    // everything.
    void present();
    // Whether the terminal shows the request for a larger terminal instead of the screen.
    bool showsEnlargeRequest() const { return !holdsTextScreen(size_); }
    // What a cell (from 1) shows of the graphics screen as it was last presented; nothing
    // while the terminal shows no picture there.
    std::optional<CellInPicture> cellInPicture(int row, int column) const;

  private:
    TerminalSession& session_;
    const TextScreen& screen_;
    const GraphicsScreen& graphics_;
    TerminalRenderer renderer_;
    PictureRenderer picture_;
    PictureMode pictures_;
    TerminalSize size_;
    ScreenMode shownMode_ = ScreenMode::Text;
    bool requestShown_ = false;
    std::string frame_;
};

}  // namespace platform::terminal

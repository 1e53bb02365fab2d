/*
 * Decides on each present() between the request for a larger terminal, the text screen and the
 * picture, and gathers the bytes in frame_ for a single write. A pending redraw is taken first, so
 * that the new size makes the choice. shownMode_ and requestShown_ record what the terminal holds;
 * cellInPicture goes by them and not by the program's current mode.
 */
#include "platform/terminal/terminal_presenter.h"

#include "platform/terminal/enlarge_request.h"
#include "platform/terminal/symbol_text.h"

namespace platform::terminal {

TerminalPresenter::TerminalPresenter(TerminalSession& session, const TextScreen& screen,
                                     const GraphicsScreen& graphics, ColourMode colours,
                                     PictureMode pictures)
    : session_(session),
      screen_(screen),
      graphics_(graphics),
      renderer_(colours),
      picture_(pictures, colours),
      pictures_(pictures),
      size_(session.size()) {}

std::optional<CellInPicture> TerminalPresenter::cellInPicture(int row, int column) const {
    if (shownMode_ != ScreenMode::Graphics || requestShown_) {
        return std::nullopt;
    }
    if (pictures_ == PictureMode::Symbols) {
        return pointedInSymbols(graphics_.text(), size_, row, column);
    }
    return terminal::cellInPicture(pictures_, size_, row, column);
}

void TerminalPresenter::present() {
    frame_.clear();
    if (session_.takeRedraw()) {
        size_ = session_.size();
        renderer_.invalidate();
        picture_.invalidate();
        // Lets the request be written again for the new size if the terminal is still too small.
        requestShown_ = false;
    }
    if (!holdsTextScreen(size_)) {
        // Written once per size. The renderers need no invalidating here: size_ changes only with
        // a redraw, which does that.
        if (!requestShown_) {
            picture_.erase(frame_);
            frame_ += enlargeRequest(size_);
            session_.write(frame_);
            requestShown_ = true;
        }
        return;
    }
    ScreenMode mode = graphics_.mode();
    if (mode != shownMode_) {
        if (shownMode_ == ScreenMode::Graphics) {
            // Goes into the frame ahead of the text, which would otherwise be erased with the
            // picture.
            picture_.erase(frame_);
        }
        renderer_.invalidate();
        picture_.invalidate();
        shownMode_ = mode;
    }
    if (mode == ScreenMode::Graphics) {
        picture_.render(graphics_, size_, frame_);
    } else {
        renderer_.render(screen_, frame_);
    }
    if (!frame_.empty()) {
        session_.write(frame_);
    }
}

}  // namespace platform::terminal

#include "platform/terminal/terminal_presenter.h"

#include "platform/terminal/enlarge_request.h"

namespace platform::terminal {

TerminalPresenter::TerminalPresenter(TerminalSession& session, const TextScreen& screen,
                                     ColourMode mode)
    : session_(session), screen_(screen), renderer_(mode), size_(session.size()) {}

void TerminalPresenter::present() {
    if (session_.takeRedraw()) {
        size_ = session_.size();
        renderer_.invalidate();
        requestShown_ = false;
    }
    if (!holdsTextScreen(size_)) {
        if (!requestShown_) {
            session_.write(enlargeRequest(size_));
            requestShown_ = true;
        }
        return;
    }
    frame_.clear();
    renderer_.render(screen_, frame_);
    if (!frame_.empty()) {
        session_.write(frame_);
    }
}

}  // namespace platform::terminal

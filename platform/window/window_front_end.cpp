/*
 * Binds one presenter, one keyboard and one visual bell into a single object and forwards the
 * program's calls to them. Events go in through the keyboard, which queues keys and marks the
 * picture stale; the presenter then draws. That is why present() and stopRequested() take the
 * events first and present afterwards: a resize that has just arrived is drawn in the same call.
 */
#include "platform/window/window_front_end.h"

#include "platform/window/visual_bell.h"
#include "platform/window/window_keyboard.h"
#include "platform/window/window_presenter.h"

namespace platform::window {

struct WindowFrontEnd::Parts {
    explicit Parts(std::unique_ptr<WindowPresenter> taken)
        : presenter(std::move(taken)), keyboard(*presenter), bell(*presenter) {}

    // The keyboard and the bell hold references to the presenter, so it stands first: members are
    // built in this order and destroyed in reverse.
    std::unique_ptr<WindowPresenter> presenter;
    WindowKeyboard keyboard;
    VisualBell bell;
};

std::unique_ptr<WindowFrontEnd> WindowFrontEnd::open(const TextScreen& text,
                                                     const GraphicsScreen& graphics,
                                                     const std::string& title, std::string& error,
                                                     DisplayNeed need) {
    auto presenter =
        WindowPresenter::open(text, graphics, title, need == DisplayNeed::RealDisplay, error);
    if (!presenter) {
        return nullptr;
    }
    return std::unique_ptr<WindowFrontEnd>(
        new WindowFrontEnd(std::make_unique<Parts>(std::move(presenter))));
}

WindowFrontEnd::WindowFrontEnd(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

WindowFrontEnd::~WindowFrontEnd() = default;

Keyboard& WindowFrontEnd::keyboard() {
    return parts_->keyboard;
}

SoundSink& WindowFrontEnd::visualBell() {
    return parts_->bell;
}

bool WindowFrontEnd::stopRequested() {
    bool closed = parts_->keyboard.takeEvents();
    parts_->presenter->present();
    // A closed window answers before a key is looked at. Otherwise one key at most is taken per
    // call, and later ones stay queued for the program.
    return closed || parts_->keyboard.takeWaitingKey().has_value();
}

void WindowFrontEnd::present() {
    parts_->keyboard.takeEvents();
    parts_->presenter->present();
}

Screenshot WindowFrontEnd::screenshot() {
    return parts_->presenter->screenshot();
}

std::uint32_t WindowFrontEnd::windowId() const {
    return parts_->presenter->windowId();
}

}  // namespace platform::window

// The operator's keys from the window. The screens are presented before every wait, and the
// window is kept drawn while the program waits. Once the operator closed the window, every
// call throws WindowClosed.
#pragma once

#include <deque>
#include <optional>

#include "platform/keyboard.h"
#include "platform/window/window_presenter.h"

union SDL_Event;

namespace platform::window {

class WindowKeyboard : public Keyboard {
  public:
    explicit WindowKeyboard(WindowPresenter& presenter) : presenter_(presenter) {}

    Key readKey() override;
    std::optional<Key> pollKey() override;
    void waitForKey() override;

    // Takes the events that arrived, without waiting: keys are kept to be read, the window is
    // redrawn where it needs it. True once the window was closed.
    bool takeEvents();
    // The oldest key kept, taken; never throws.
    std::optional<Key> takeWaitingKey();

  private:
    void take(const SDL_Event& event);
    void throwIfClosed() const;

    WindowPresenter& presenter_;
    std::deque<Key> keys_;
    bool closed_ = false;
};

}  // namespace platform::window

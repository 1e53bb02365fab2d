// The operator's keys from the window, and its mouse buttons and wheel while a screen asks for
// them. The screens are presented before every wait, and the window is kept drawn while the
// program waits. Once the operator closed the window, every call throws WindowClosed.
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
    Input readInput() override;
    void reportPointer(bool on) override { pointerReported_ = on; }

    // Takes the events that arrived, without waiting: keys are kept to be read, the window is
    // redrawn where it needs it. True once the window was closed.
    bool takeEvents();
    // The oldest key kept, taken, and the pointer events before it dropped; never throws.
    std::optional<Key> takeWaitingKey();

  private:
    // Waits until a key, or also a pointer event, is kept.
    void waitFor(bool keysOnly);
    void dropPointerEvents();
    void take(const SDL_Event& event);
    void takePointer(const SDL_Event& event);
    void throwIfClosed() const;

    WindowPresenter& presenter_;
    std::deque<Input> inputs_;
    bool closed_ = false;
    bool pointerReported_ = false;
};

}  // namespace platform::window

// The operator's keys from the window, and its mouse buttons and wheel. The window needs no
// asking for them: they are kept among the keys in the order given, so that a click made just
// after the key that opens a plot reaches the plot, and the calls for keys pass over them.
// The screens are presented before every wait, and the window is kept drawn while the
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
    // Whether Shift was held at the last key event taken: SDL's own state is that of the last
    // event pumped, which may be later than the press being taken.
    bool shiftHeld_ = false;
};

}  // namespace platform::window

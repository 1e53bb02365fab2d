/*
 * Gathers the window's SDL events into one queue of keys and pointer events, from which the
 * reading calls take their input. Each blocking call goes through waitFor, which drains the
 * events, presents the screens and sleeps in SDL until something suitable is queued or the window
 * is closed. The closed flag is never reset, and the calls that may throw check it before they
 * hand out input.
 */
#include "platform/window/window_keyboard.h"

#include <SDL.h>

#include "platform/window/sdl_key_translation.h"
#include "platform/window/window_closed.h"

namespace platform::window {

Key WindowKeyboard::readKey() {
    waitFor(true);
    // The dereference holds because waitFor(true) either throws or leaves a key at the front of
    // the queue.
    return *takeWaitingKey();
}

std::optional<Key> WindowKeyboard::pollKey() {
    takeEvents();
    presenter_.present();
    // Checked before the queue is read, so keys still waiting when the window closes are not
    // delivered.
    throwIfClosed();
    return takeWaitingKey();
}

void WindowKeyboard::waitForKey() {
    waitFor(true);
}

Input WindowKeyboard::readInput() {
    waitFor(false);
    Input input = inputs_.front();
    inputs_.pop_front();
    return input;
}

void WindowKeyboard::waitFor(bool keysOnly) {
    takeEvents();
    presenter_.present();
    for (;;) {
        if (keysOnly) {
            // Repeated in each round, since a click may be what ended the last wait; without it a
            // click would pass for a key.
            dropPointerEvents();
        }
        if (!inputs_.empty() || closed_) {
            break;
        }
        SDL_Event event;
        if (SDL_WaitEvent(&event) == 0) {
            closed_ = true;  // no more events can come: the keys are gone for good
            break;
        }
        take(event);
        // Whatever else arrived with the event is drained first, so a burst of events costs one
        // redraw.
        takeEvents();
        presenter_.present();
    }
    throwIfClosed();
}

// Stops at the first key: with click, key, click queued, the first click goes and the second stays
// for readInput.
void WindowKeyboard::dropPointerEvents() {
    while (!inputs_.empty() && std::holds_alternative<PointerEvent>(inputs_.front())) {
        inputs_.pop_front();
    }
}

bool WindowKeyboard::takeEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        take(event);
    }
    return closed_;
}

// Does not look at closed_, so a key queued before the closing can still be taken here.
std::optional<Key> WindowKeyboard::takeWaitingKey() {
    dropPointerEvents();
    if (inputs_.empty()) {
        return std::nullopt;
    }
    Key key = std::get<Key>(inputs_.front());
    inputs_.pop_front();
    return key;
}

void WindowKeyboard::take(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_KEYDOWN:
            shiftHeld_ = (event.key.keysym.mod & KMOD_SHIFT) != 0;
            if (auto key = keyOfKeyDown(event.key.keysym)) {
                inputs_.emplace_back(*key);
            }
            break;
        case SDL_KEYUP:
            shiftHeld_ = (event.key.keysym.mod & KMOD_SHIFT) != 0;
            break;
        case SDL_TEXTINPUT:
            appendTextKeys(event.text.text, inputs_);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEWHEEL:
            takePointer(event);
            break;
        case SDL_WINDOWEVENT:
        case SDL_RENDER_TARGETS_RESET:
            presenter_.invalidate();
            break;
        default:
            break;
    }
}

// A press beside the picture points at nothing; the wheel counts wherever it is turned.
void WindowKeyboard::takePointer(const SDL_Event& event) {
    PointerEvent pointer;
    pointer.shift = shiftHeld_;
    if (event.type == SDL_MOUSEWHEEL) {
        const bool flipped = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED;
        // A flipped wheel reports the opposite sign, so it is negated to keep positive meaning
        // away from the user.
        const Sint32 away = flipped ? -event.wheel.y : event.wheel.y;
        if (away == 0) {
            return;  // a sideways turn
        }
        pointer.button = away > 0 ? PointerEvent::Button::WheelUp : PointerEvent::Button::WheelDown;
        inputs_.emplace_back(pointer);
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT) {
        return;
    }
    const auto pixel = presenter_.picturePixelAt(event.button.x, event.button.y);
    if (!pixel) {
        return;
    }
    pointer.button = event.button.button == SDL_BUTTON_LEFT ? PointerEvent::Button::Left
                                                            : PointerEvent::Button::Right;
    pointer.x = pixel->x;
    pointer.y = pixel->y;
    inputs_.emplace_back(pointer);
}

void WindowKeyboard::throwIfClosed() const {
    if (closed_) {
        throw WindowClosed{};
    }
}

}  // namespace platform::window

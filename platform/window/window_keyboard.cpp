/*
 * Turns SDL's events into a queue of keys and a flag for the closed window. The reading calls
 * first drain the events, then present the screens, then either throw or hand out the oldest key.
 * Closing wins over typing: keys still queued are not delivered by them once the flag is set, and
 * nothing here clears it.
 */
#include "platform/window/window_keyboard.h"

#include <SDL.h>

#include "platform/window/sdl_key_translation.h"
#include "platform/window/window_closed.h"

namespace platform::window {

Key WindowKeyboard::readKey() {
    waitForKey();
    // waitForKey() returns normally only with a key in the queue, so the optional holds a value
    // here.
    return *takeWaitingKey();
}

std::optional<Key> WindowKeyboard::pollKey() {
    takeEvents();
    presenter_.present();
    throwIfClosed();
    return takeWaitingKey();
}

void WindowKeyboard::waitForKey() {
    takeEvents();
    presenter_.present();
    while (keys_.empty() && !closed_) {
        SDL_Event event;
        if (SDL_WaitEvent(&event) == 0) {
            closed_ = true;  // no more events can come: the keys are gone for good
            break;
        }
        take(event);
        // Draining the rest of a burst before presenting costs one redraw instead of one for each
        // event.
        takeEvents();
        presenter_.present();
    }
    throwIfClosed();
}

bool WindowKeyboard::takeEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        take(event);
    }
    return closed_;
}

std::optional<Key> WindowKeyboard::takeWaitingKey() {
    if (keys_.empty()) {
        return std::nullopt;
    }
    Key key = keys_.front();
    keys_.pop_front();
    return key;
}

void WindowKeyboard::take(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_KEYDOWN:
            if (auto key = keyOfKeyDown(event.key.keysym)) {
                keys_.push_back(*key);
            }
            break;
        case SDL_TEXTINPUT:
            appendTextKeys(event.text.text, keys_);
            break;
        case SDL_WINDOWEVENT:
        case SDL_RENDER_TARGETS_RESET:
            presenter_.invalidate();
            break;
        default:
            break;
    }
}

void WindowKeyboard::throwIfClosed() const {
    if (closed_) {
        throw WindowClosed{};
    }
}

}  // namespace platform::window

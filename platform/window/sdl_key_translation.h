// SDL's key events as DOS keys. A pressed key gives a key here only when it types no text
// (Enter, Esc, Backspace, Tab, cursor, page and function keys); everything typed comes through
// the text events alone, on any keyboard layout, so no letter arrives twice.
#pragma once

#include <SDL.h>

#include <deque>
#include <optional>
#include <string_view>

#include "platform/key.h"
#include "platform/keyboard.h"

namespace platform::window {

// Modifiers are ignored; the keypad's cursor keys count while Num Lock is off.
std::optional<Key> keyOfKeyDown(const SDL_Keysym& keysym);

// One key per character of the UTF-8 text that code page 866 has; control characters and
// characters it lacks are dropped.
void appendTextKeys(std::string_view utf8, std::deque<Input>& keys);

}  // namespace platform::window

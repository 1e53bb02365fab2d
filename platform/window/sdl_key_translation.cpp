/*
 * Turns SDL key presses and typed text into the program's DOS keys by two separate routes. A press
 * is looked up in a fixed order: the four control keys first, then the cursor keys, the function
 * keys and, with Num Lock off, the keypad. Typed text is decoded from UTF-8 byte by byte, and what
 * code page 866 can hold is appended to the caller's queue. Neither route keeps state between
 * calls.
 */
#include "platform/window/sdl_key_translation.h"

#include "platform/cp866.h"

namespace platform::window {
namespace {

constexpr char32_t FIRST_PRINTABLE = 0x20;
constexpr char32_t DELETE_CHARACTER = 0x7F;

std::optional<ScanCode> cursorKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_UP:
            return ScanCode::Up;
        case SDLK_DOWN:
            return ScanCode::Down;
        case SDLK_LEFT:
            return ScanCode::Left;
        case SDLK_RIGHT:
            return ScanCode::Right;
        case SDLK_HOME:
            return ScanCode::Home;
        case SDLK_END:
            return ScanCode::End;
        case SDLK_PAGEUP:
            return ScanCode::PgUp;
        case SDLK_PAGEDOWN:
            return ScanCode::PgDn;
        case SDLK_INSERT:
            return ScanCode::Ins;
        case SDLK_DELETE:
            return ScanCode::Del;
        default:
            return std::nullopt;
    }
}

// The keypad's keys when Num Lock is off, as the DOS BIOS reads them.
std::optional<ScanCode> keypadCursorKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_KP_8:
            return ScanCode::Up;
        case SDLK_KP_2:
            return ScanCode::Down;
        case SDLK_KP_4:
            return ScanCode::Left;
        case SDLK_KP_6:
            return ScanCode::Right;
        case SDLK_KP_7:
            return ScanCode::Home;
        case SDLK_KP_1:
            return ScanCode::End;
        case SDLK_KP_9:
            return ScanCode::PgUp;
        case SDLK_KP_3:
            return ScanCode::PgDn;
        case SDLK_KP_0:
            return ScanCode::Ins;
        case SDLK_KP_PERIOD:
            return ScanCode::Del;
        default:
            return std::nullopt;
    }
}

// F1 to F10 are converted by their distance from F1, so F3 is ScanCode::F1 + 2; this needs both
// enumerations to number these ten without a gap. F11 and F12 are matched one by one.
std::optional<ScanCode> functionKey(SDL_Keycode key) {
    if (key >= SDLK_F1 && key <= SDLK_F10) {
        return static_cast<ScanCode>(static_cast<int>(ScanCode::F1) + (key - SDLK_F1));
    }
    if (key == SDLK_F11) {
        return ScanCode::F11;
    }
    if (key == SDLK_F12) {
        return ScanCode::F12;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Key> keyOfKeyDown(const SDL_Keysym& keysym) {
    switch (keysym.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::character(KEY_ENTER);
        case SDLK_ESCAPE:
            return Key::character(KEY_ESC);
        case SDLK_BACKSPACE:
            return Key::character(KEY_BACKSPACE);
        case SDLK_TAB:
            return Key::character(KEY_TAB);
        default:
            break;
    }
    std::optional<ScanCode> scan = cursorKey(keysym.sym);
    if (!scan) {
        scan = functionKey(keysym.sym);
    }
    // With Num Lock on, keypad 8 gives no key here, because its digit arrives as text; a lookup
    // without this test would deliver both Up and the digit.
    if (!scan && (keysym.mod & KMOD_NUM) == 0) {
        scan = keypadCursorKey(keysym.sym);
    }
    if (scan) {
        return Key::extended(*scan);
    }
    return std::nullopt;
}

void appendTextKeys(std::string_view utf8, std::deque<Input>& keys) {
    // The decoder lives for one call, so a character must arrive whole in `utf8`; bytes left
    // incomplete at the end give no key.
    Utf8Decoder decoder;
    for (char byte : utf8) {
        if (decoder.add(static_cast<unsigned char>(byte)) != Utf8Decoder::Status::Complete) {
            continue;
        }
        char32_t character = decoder.character();
        // Enter, Tab, Esc and Backspace already come from keyOfKeyDown, so a control character let
        // through here could count twice.
        if (character < FIRST_PRINTABLE || character == DELETE_CHARACTER) {
            continue;
        }
        if (auto code = unicodeToCp866(character)) {
            keys.emplace_back(Key::character(*code));
        }
    }
}

}  // namespace platform::window

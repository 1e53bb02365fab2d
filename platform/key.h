// A key as DOS gives it: one character, or code 0 followed by the keyboard's scan code for
// cursor, page and function keys.
#pragma once

#include <cstdint>

namespace platform {

enum class ScanCode : std::uint8_t {
    F1 = 59,
    F2 = 60,
    F3 = 61,
    F4 = 62,
    F5 = 63,
    F6 = 64,
    F7 = 65,
    F8 = 66,
    F9 = 67,
    F10 = 68,
    Home = 71,
    Up = 72,
    PgUp = 73,
    Left = 75,
    Right = 77,
    End = 79,
    Down = 80,
    PgDn = 81,
    Ins = 82,
    Del = 83,
    F11 = 133,
    F12 = 134,
};

inline constexpr unsigned char KEY_BACKSPACE = 8;
inline constexpr unsigned char KEY_TAB = 9;
inline constexpr unsigned char KEY_ENTER = 13;
inline constexpr unsigned char KEY_ESC = 27;

struct Key {
    unsigned char code = 0;  // the character in code page 866; 0 for an extended key
    unsigned char scan = 0;  // the scan code of an extended key, 0 otherwise

    static constexpr Key character(unsigned char c) { return {c, 0}; }
    static constexpr Key extended(ScanCode s) { return {0, static_cast<unsigned char>(s)}; }
    constexpr bool isExtended() const { return code == 0; }
    friend constexpr bool operator==(Key, Key) = default;
};

}  // namespace platform

// The 16 colours of the DOS text and graphics modes, by the numbers DOS gives them.
#pragma once

#include <cstdint>

namespace platform {

enum class DosColour : std::uint8_t {
    Black = 0,
    Blue = 1,
    Green = 2,
    Cyan = 3,
    Red = 4,
    Magenta = 5,
    Brown = 6,
    LightGray = 7,
    DarkGray = 8,
    LightBlue = 9,
    LightGreen = 10,
    LightCyan = 11,
    LightRed = 12,
    LightMagenta = 13,
    Yellow = 14,
    White = 15,
};

// The colour's number: what a cell or a pixel stores and a palette is indexed by.
constexpr std::uint8_t colourNumber(DosColour colour) {
    return static_cast<std::uint8_t>(colour);
}

}  // namespace platform

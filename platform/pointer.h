// What the operator does with the mouse: a press of its left or right button, or a turn of its
// wheel, at a place of the 640 x 480 graphics screen.
#pragma once

#include <cstdint>

namespace platform {

struct PointerEvent {
    enum class Button : std::uint8_t { Left, Right, WheelUp, WheelDown };
    Button button = Button::Left;
    // The pixel of the graphics screen from its top left, 0 to 639 and 0 to 479.
    int x = 0;
    int y = 0;
    // How far from (x, y) the operator may have pointed, in pixels: half a terminal cell where
    // the terminal tells only the cell, 0 where the place is exact.
    int reachX = 0;
    int reachY = 0;
    bool shift = false;
    friend bool operator==(const PointerEvent&, const PointerEvent&) = default;
};

}  // namespace platform

// A picture read back from the window, in the colours it shows.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/vga_palette.h"

namespace platform::window {

struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;  // row by row from the top

    Rgb at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

}  // namespace platform::window

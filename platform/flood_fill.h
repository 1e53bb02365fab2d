// Flood fill up to a border colour, as the classic PAINT does it: from the seed, every pixel
// reachable through left, right, up and down steps without crossing the border colour or the
// clip takes the fill colour, whatever colour it had. Diagonal steps are not taken, so a border
// drawn as an 8-connected line (a ring, a slanting line) holds the fill.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/pixel_canvas.h"

namespace platform {

class FloodFill {
  public:
    // Nothing happens when the seed lies outside the clip or on the border colour.
    void fill(PixelCanvas& canvas, PixelPoint seed, std::uint8_t colour, std::uint8_t border,
              PixelRect clip);

  private:
    // A pixel is visited in this pass when its mark equals pass_; no clearing between passes.
    std::vector<std::uint16_t> marks_ = std::vector<std::uint16_t>(
        static_cast<std::size_t>(PixelCanvas::WIDTH * PixelCanvas::HEIGHT));
    std::uint16_t pass_ = 0;
    std::vector<PixelPoint> pending_;
};

}  // namespace platform

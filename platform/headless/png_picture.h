// The graphics screen's picture as a PNG file: 640 x 480, indexed colour with the 16 colours of
// the standard VGA palette in their DOS order, so that a pixel's index is its colour number.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/graphics_screen.h"

namespace platform::headless {

// Nothing when libpng could not encode it.
std::optional<std::vector<std::uint8_t>> encodePng(const GraphicsScreen& screen);

}  // namespace platform::headless

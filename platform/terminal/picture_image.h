// The graphics screen's picture at the size it is shown, and as the image an encoder takes.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/terminal/picture_layout.h"

namespace platform::terminal {

// The picture (colour indices, row by row) at another size. Where it shrinks, a point takes
// the commonest colour other than black of the pixels it covers, so that lines one pixel thin
// stay; where it grows, pixels repeat.
std::vector<std::uint8_t> scalePicture(std::span<const std::uint8_t> pixels, int width, int height,
                                       int toWidth, int toHeight);

// The picture, of the layout's picture size, as the layout's image: RGBA, four bytes a pixel,
// row by row, opaque, black beyond the picture.
std::vector<std::uint8_t> rgbaImage(std::span<const std::uint8_t> picture,
                                    const PictureLayout& layout);

}  // namespace platform::terminal

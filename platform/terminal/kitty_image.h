// An image in the kitty graphics protocol, sent compressed: the RGBA pixels deflated with zlib
// (o=z), in base64 chunks of at most 4096 bytes, shown over the layout's cells at the cursor.
// A plot's picture is mostly one colour, so a frame is some kilobytes instead of the 1.7 MB of
// the raw pixels.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/terminal/picture_layout.h"

namespace platform::terminal {

// Appends the image (the layout's image size, four bytes a pixel). The terminal is asked not
// to answer (q=2): its answers would only come back as input.
void appendKittyImage(std::span<const std::uint8_t> rgba, const PictureLayout& layout,
                      std::string& out);

}  // namespace platform::terminal

// The 8 x 16 glyphs of the 256 code page 866 characters as the VGA shows them: 16 rows from the
// top, the leftmost pixel in the highest bit. The table is generated at build time from Debian's
// console font FullCyrSlav-VGA16 (see font/FONT_NOTICE.txt).
#pragma once

#include <array>
#include <cstdint>

namespace platform {

using Glyph = std::array<std::uint8_t, 16>;

extern const std::array<Glyph, 256> FONT_8X16;

}  // namespace platform

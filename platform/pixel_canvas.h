// The 640 x 480 picture of the graphics screen as 16-colour indices, and the drawing it takes
// in pixel co-ordinates (x to the right, y downward, from 0; lines and rings take points up to
// 2^24 away), each clipped to a rectangle.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/font_8x16.h"

namespace platform {

struct PixelPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// Both corners belong to the rectangle.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool contains(PixelPoint point) const {
        return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
    }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class PixelCanvas {
  public:
    static constexpr int WIDTH = 640;
    static constexpr int HEIGHT = 480;
    static constexpr PixelRect WHOLE{0, 0, WIDTH - 1, HEIGHT - 1};

    PixelCanvas() : pixels_(static_cast<std::size_t>(WIDTH * HEIGHT), 0) {}

    std::uint8_t at(PixelPoint point) const { return pixels_[indexOf(point)]; }
    // Row by row from the top, WIDTH indices a row.
    std::span<const std::uint8_t> pixels() const { return pixels_; }

    void set(PixelPoint point, std::uint8_t colour) { pixels_[indexOf(point)] = colour; }
    void fill(PixelRect area, std::uint8_t colour);
    // The glyph's set bits in the foreground, the others in the background, as text cells are.
    void drawGlyph(PixelPoint topLeft, const Glyph& glyph, std::uint8_t foreground,
                   std::uint8_t background);
    // Moves the picture up; the rows that come in at the bottom are black.
    void scrollUp(int rows);

    // The pixels from `from` to `to`: one per step along the longer axis, the other co-ordinate
    // rounded to the nearest pixel (halves up). Pixel i from `from` is set when bit 15 - i mod 16
    // of the pattern is; clipped pixels take their bits too, so the dashes stay in place.
    void drawLine(PixelPoint from, PixelPoint to, std::uint8_t colour, std::uint16_t pattern,
                  PixelRect clip);
    // A closed ring, 8-connected, of the pixels nearest the circle; a radius that rounds to 0
    // gives the centre pixel alone.
    void drawCircle(PixelPoint centre, double radius, std::uint8_t colour, PixelRect clip);

  private:
    static std::size_t indexOf(PixelPoint point) {
        return static_cast<std::size_t>(point.y * WIDTH + point.x);
    }

    std::vector<std::uint8_t> pixels_;
};

}  // namespace platform

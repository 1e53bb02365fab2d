/*
 * Draws into the 640 x 480 array of colour indices: filled areas, glyphs, scrolling, patterned
 * lines and rings. Lines and rings first cut their clip to the picture, then test each point
 * against it, because set() does not check its point. Both work in 64-bit integers where far-off
 * end points are multiplied or added. Lines also narrow the range of steps beforehand, so a line
 * reaching far outside costs little more than its visible part.
 */
#include "platform/pixel_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <utility>

namespace platform {
namespace {

// Beyond this a ring cannot be drawn in reasonable time, and none of the program's is so large.
constexpr double LARGEST_RADIUS = 1 << 20;

// C++ division truncates toward zero, which would shift rounding for negative values: -7 / 2 gives
// -3, while this gives -4. The callers here pass a positive denominator.
std::int64_t floorDiv(std::int64_t numerator, std::int64_t denominator) {
    std::int64_t quotient = numerator / denominator;
    if (numerator % denominator != 0 && (numerator < 0) != (denominator < 0)) {
        --quotient;
    }
    return quotient;
}

std::int64_t ceilDiv(std::int64_t numerator, std::int64_t denominator) {
    return -floorDiv(-numerator, denominator);
}

PixelRect onCanvas(PixelRect area) {
    return {std::max(area.left, 0), std::max(area.top, 0),
            std::min(area.right, PixelCanvas::WIDTH - 1),
            std::min(area.bottom, PixelCanvas::HEIGHT - 1)};
}

}  // namespace

void PixelCanvas::fill(PixelRect area, std::uint8_t colour) {
    area = onCanvas(area);
    for (int y = area.top; y <= area.bottom; ++y) {
        auto row = pixels_.begin() + y * WIDTH;
        // The right column belongs to the area, hence the + 1 for the end of the range.
        std::fill(row + area.left, row + area.right + 1, colour);
    }
}

// A glyph that would stick out of the picture is not drawn at all, since the pixels are written
// without a check of their own. Bit 7 of a row is its leftmost pixel.
void PixelCanvas::drawGlyph(PixelPoint topLeft, const Glyph& glyph, std::uint8_t foreground,
                            std::uint8_t background) {
    PixelPoint bottomRight{topLeft.x + 7, topLeft.y + static_cast<int>(glyph.size()) - 1};
    if (!WHOLE.contains(topLeft) || !WHOLE.contains(bottomRight)) {
        return;
    }
    for (std::size_t row = 0; row < glyph.size(); ++row) {
        auto pixel = pixels_.begin() + (topLeft.y + static_cast<int>(row)) * WIDTH + topLeft.x;
        for (int bit = 7; bit >= 0; --bit) {
            *pixel++ = ((glyph[row] >> bit) & 1) != 0 ? foreground : background;
        }
    }
}

// The rows move toward the front of the array, so a front-to-back copy may overlap its source. A
// count of HEIGHT or more clears the picture.
void PixelCanvas::scrollUp(int rows) {
    rows = std::clamp(rows, 0, HEIGHT);
    std::copy(pixels_.begin() + rows * WIDTH, pixels_.end(), pixels_.begin());
    std::fill(pixels_.end() - rows * WIDTH, pixels_.end(), 0);
}

void PixelCanvas::drawLine(PixelPoint from, PixelPoint to, std::uint8_t colour,
                           std::uint16_t pattern, PixelRect clip) {
    clip = onCanvas(clip);
    std::int64_t dx = to.x - from.x;
    std::int64_t dy = to.y - from.y;
    bool xMajor = std::llabs(dx) > std::llabs(dy);
    std::int64_t length = std::max(std::llabs(dx), std::llabs(dy));
    // A single point takes the pattern's first bit; leaving here also keeps length, a divisor
    // below, above 0.
    if (length == 0) {
        if ((pattern & 0x8000) != 0 && clip.contains(from)) {
            set(from, colour);
        }
        return;
    }
    std::int64_t majorStart = xMajor ? from.x : from.y;
    std::int64_t majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1;
    std::int64_t minorStart = xMajor ? from.y : from.x;
    std::int64_t minorDelta = xMajor ? dy : dx;
    std::int64_t majorLow = xMajor ? clip.left : clip.top;
    std::int64_t majorHigh = xMajor ? clip.right : clip.bottom;
    std::int64_t minorLow = xMajor ? clip.top : clip.left;
    std::int64_t minorHigh = xMajor ? clip.bottom : clip.right;

    // Only the steps that can fall inside the clip are visited: along the longer axis exactly,
    // along the other with a pixel of margin for the rounding.
    std::int64_t first = 0;
    std::int64_t last = length;
    if (majorStep > 0) {
        first = std::max(first, majorLow - majorStart);
        last = std::min(last, majorHigh - majorStart);
    } else {
        first = std::max(first, majorStart - majorHigh);
        last = std::min(last, majorStart - majorLow);
    }
    if (minorDelta == 0) {
        if (minorStart < minorLow || minorStart > minorHigh) {
            return;
        }
    } else {
        // Offsets are measured in the direction the line moves, from its start to where it enters
        // and leaves the clip. From (0,0) to (100,50) with clip rows 10 to 20 they are 10 and 20,
        // so steps 18 to 42 remain; rounding puts only 19 to 40 inside, and the test in the loop
        // drops the rest.
        std::int64_t nearOffset = minorDelta > 0 ? minorLow - minorStart : minorStart - minorHigh;
        std::int64_t farOffset = minorDelta > 0 ? minorHigh - minorStart : minorStart - minorLow;
        std::int64_t steep = std::llabs(minorDelta);
        first = std::max(first, ceilDiv((nearOffset - 1) * length, steep));
        last = std::min(last, floorDiv((farOffset + 1) * length, steep));
    }

    for (std::int64_t step = first; step <= last; ++step) {
        // The step counts from the line's start, not from the first visited one: step 18 uses bit
        // 15 - 2 = 13.
        if (((pattern >> (15 - (step & 15))) & 1) == 0) {
            continue;
        }
        std::int64_t major = majorStart + majorStep * step;
        // Floor of step * minorDelta / length + 1/2, in integers. With length 4 and minorDelta 1,
        // step 2 gives floor(8 / 8) = 1; with minorDelta -1 it gives 0.
        std::int64_t minor = minorStart + floorDiv(2 * step * minorDelta + length, 2 * length);
        PixelPoint point = xMajor ? PixelPoint{static_cast<int>(major), static_cast<int>(minor)}
                                  : PixelPoint{static_cast<int>(minor), static_cast<int>(major)};
        if (clip.contains(point)) {
            set(point, colour);
        }
    }
}

void PixelCanvas::drawCircle(PixelPoint centre, double radius, std::uint8_t colour,
                             PixelRect clip) {
    // Written as a negation so that a radius that is not a number is refused along with negative
    // ones.
    if (!(radius >= 0.0) || radius > LARGEST_RADIUS) {
        return;
    }
    clip = onCanvas(clip);
    auto y = static_cast<std::int64_t>(std::nearbyint(radius));
    // A ring whose bounding square misses the clip is dropped before the loop.
    if (centre.x + y < clip.left || centre.x - y > clip.right || centre.y + y < clip.top ||
        centre.y - y > clip.bottom) {
        return;
    }
    auto plot = [&](std::int64_t dx, std::int64_t dy) {
        PixelPoint point{static_cast<int>(centre.x + dx), static_cast<int>(centre.y + dy)};
        if (clip.contains(point)) {
            set(point, colour);
        }
    };
    // One octant from the top, x growing and y falling by at most one a step, mirrored eight
    // ways: the octants meet, so the ring has no gap a 4-connected fill could leak through.
    double squared = radius * radius;
    for (std::int64_t x = 0; x <= y;) {
        for (auto [across, down] : {std::pair{x, y}, std::pair{y, x}}) {
            plot(across, down);
            plot(-across, down);
            plot(across, -down);
            plot(-across, -down);
        }
        ++x;
        auto miss = [&](std::int64_t height) {
            return std::fabs(static_cast<double>(x * x + height * height) - squared);
        };
        // Compares squared distances, so no root is needed; a tie keeps y. For radius 5 the points
        // are (0,5), (1,5), (2,5), then (3,4), after which y falls to 3 below x = 4 and the loop
        // ends.
        if (miss(y - 1) < miss(y)) {
            --y;
        }
    }
}

}  // namespace platform

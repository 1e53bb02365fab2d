/*
 * Spreads a colour from the seed with a stack of pending pixels: a popped pixel grows into a
 * horizontal run, which is marked and painted and then seeds the rows above and below. Progress is
 * judged by the marks, not by colour, so pixels that already have the fill colour are still
 * crossed.
 */
#include "platform/flood_fill.h"

#include <algorithm>
#include <limits>

namespace platform {

void FloodFill::fill(PixelCanvas& canvas, PixelPoint seed, std::uint8_t colour, std::uint8_t border,
                     PixelRect clip) {
    clip = {std::max(clip.left, 0), std::max(clip.top, 0),
            std::min(clip.right, PixelCanvas::WIDTH - 1),
            std::min(clip.bottom, PixelCanvas::HEIGHT - 1)};
    if (!clip.contains(seed) || canvas.at(seed) == border) {
        return;
    }
    // One more step would wrap 65535 to 0, the value of unvisited marks, so the marks are cleared
    // and numbering starts again at 1.
    if (pass_ == std::numeric_limits<std::uint16_t>::max()) {
        std::fill(marks_.begin(), marks_.end(), 0);
        pass_ = 0;
    }
    ++pass_;
    auto mark = [&](PixelPoint point) -> std::uint16_t& {
        return marks_[static_cast<std::size_t>(point.y * PixelCanvas::WIDTH + point.x)];
    };
    auto open = [&](PixelPoint point) {
        return mark(point) != pass_ && canvas.at(point) != border;
    };

    // Scan lines: fill the whole open run through a pending pixel, then queue one pixel of every
    // open run directly above and below it.
    pending_.assign(1, seed);
    while (!pending_.empty()) {
        PixelPoint point = pending_.back();
        pending_.pop_back();
        // A pixel can be filled through another run while it waits on the stack.
        if (!open(point)) {
            continue;
        }
        int left = point.x;
        while (left > clip.left && open({left - 1, point.y})) {
            --left;
        }
        int right = point.x;
        while (right < clip.right && open({right + 1, point.y})) {
            ++right;
        }
        for (int x = left; x <= right; ++x) {
            mark({x, point.y}) = pass_;
            canvas.set({x, point.y}, colour);
        }
        for (int y : {point.y - 1, point.y + 1}) {
            if (y < clip.top || y > clip.bottom) {
                continue;
            }
            // If the run is 2 to 9 and the border stands at x = 5 in this row, x = 2 and x = 6 are
            // queued; parts beyond 2 to 9 are found when those are popped.
            for (int x = left; x <= right; ++x) {
                if (open({x, y})) {
                    pending_.push_back({x, y});
                    while (x < right && open({x + 1, y})) {
                        ++x;
                    }
                }
            }
        }
    }
}

}  // namespace platform

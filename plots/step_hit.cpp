#include "plots/step_hit.h"

#include <cstdlib>

#include "plots/plot_screen.h"

namespace plots {

std::optional<int> stepAt(std::span<const StepMarker> markers, platform::PixelRect viewport,
                          const platform::PointerEvent& pointer) {
    const platform::LogicalWindowMapping mapping(viewport, PLOT_WINDOW);
    std::optional<int> nearest;
    long nearestDistance = 0;
    for (const StepMarker& marker : markers) {
        const platform::PixelPoint pixel = mapping.toPixel(marker.point);
        const int dx = std::abs(pixel.x - pointer.x);
        const int dy = std::abs(pixel.y - pointer.y);
        if (!viewport.contains(pixel) || dx > pointer.reachX + CLICK_REACH_PIXELS ||
            dy > pointer.reachY + CLICK_REACH_PIXELS) {
            continue;
        }
        const long distance = static_cast<long>(dx) * dx + static_cast<long>(dy) * dy;
        if (!nearest || distance < nearestDistance) {
            nearest = marker.line;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace plots

/*
 * Turns a plot's points into numbered markers and finds the one nearest to a click, mapping each
 * marker from window units to pixels first because the reach and the distance are measured in
 * pixels.
 */
#include "plots/step_hit.h"

#include <cstdlib>
#include <vector>

namespace plots {

std::vector<StepMarker> stepMarkers(std::span<const platform::WindowPoint> points) {
    std::vector<StepMarker> markers;
    markers.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        markers.push_back({static_cast<int>(i), points[i]});
    }
    return markers;
}

std::optional<int> stepAt(std::span<const StepMarker> markers, platform::PixelRect viewport,
                          const platform::PointerEvent& pointer, platform::LogicalWindow window) {
    const platform::LogicalWindowMapping mapping(viewport, window);
    std::optional<int> nearest;
    long nearestDistance = 0;
    for (const StepMarker& marker : markers) {
        const platform::PixelPoint pixel = mapping.toPixel(marker.point);
        const int dx = std::abs(pixel.x - pointer.x);
        const int dy = std::abs(pixel.y - pointer.y);
        // The reach is a box, not a circle: with reachX and reachY 0, a marker 5 pixels off both
        // across and down is still hit, at a squared distance of 50.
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

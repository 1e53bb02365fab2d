// Which step of the specimen a click on a plot meant: the step whose marker was drawn nearest
// to the pointer, when one is within a few pixels of it.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/logical_window.h"
#include "platform/pointer.h"
#include "plots/plot_screen.h"

namespace plots {

// A marker as a plot drew it: the line of the specimen (from 0) and its place in the plot's
// window.
struct StepMarker {
    int line = 0;
    platform::WindowPoint point;
};

// A click reaches a marker this many pixels beyond where it pointed (its reach included).
inline constexpr int CLICK_REACH_PIXELS = 5;

// The points of a plot, one a line in step order, as its markers.
std::vector<StepMarker> stepMarkers(std::span<const platform::WindowPoint> points);

// The line of the marker nearest to the pointer among those within its reach, drawn inside
// the viewport of the plot's window; of two as near, the first.
std::optional<int> stepAt(std::span<const StepMarker> markers, platform::PixelRect viewport,
                          const platform::PointerEvent& pointer,
                          platform::LogicalWindow window = PLOT_WINDOW);

}  // namespace plots

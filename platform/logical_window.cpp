#include "platform/logical_window.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Points further off than this are held there: far outside the picture either way, and small
// enough for the line and ring arithmetic. A point that is not a number goes there too.
constexpr float FAR_OFF = 1 << 24;

int roundToPixel(float value) {
    if (!(value > -FAR_OFF)) {
        return -static_cast<int>(FAR_OFF);
    }
    if (value > FAR_OFF) {
        return static_cast<int>(FAR_OFF);
    }
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

LogicalWindowMapping::LogicalWindowMapping(PixelRect viewport, std::optional<LogicalWindow> window)
    : left_(viewport.left), top_(viewport.top) {
    if (!window) {
        return;
    }
    float left = std::min(window->x1, window->x2);
    float right = std::max(window->x1, window->x2);
    float bottom = std::min(window->y1, window->y2);
    float top = std::max(window->y1, window->y2);
    auto width = static_cast<float>(viewport.right - viewport.left);
    auto height = static_cast<float>(viewport.bottom - viewport.top);
    scaleX_ = width / (right - left);
    offsetX_ = -left * scaleX_;
    scaleY_ = height / (bottom - top);
    offsetY_ = -bottom * scaleY_ + height;
}

PixelPoint LogicalWindowMapping::toPixel(WindowPoint point) const {
    return {left_ + roundToPixel(point.x * scaleX_ + offsetX_),
            top_ + roundToPixel(point.y * scaleY_ + offsetY_)};
}

double LogicalWindowMapping::xLengthToPixels(float length) const {
    return std::fabs(static_cast<double>(length) * static_cast<double>(scaleX_));
}

}  // namespace platform

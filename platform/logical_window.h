// The logical window of the graphics screen mapped onto its viewport, with the arithmetic and
// rounding of the classic BASIC graphics statements (VIEW, WINDOW), so that every point lands on
// the pixel the program was drawn for.
#pragma once

#include <optional>

#include "platform/pixel_canvas.h"

namespace platform {

struct WindowPoint {
    float x = 0;
    float y = 0;
};

// Two opposite corners in any order, as WINDOW takes them; y grows upward.
struct LogicalWindow {
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
};

// With a window of left L, right R, bottom B and top T on a viewport of pixel columns vl..vr
// and rows vt..vb, in single precision as the classic statements compute it:
//   scaleX = (vr - vl) / (R - L)          offsetX = -L * scaleX
//   scaleY = (vb - vt) / (B - T)  (< 0)   offsetY = -B * scaleY + (vb - vt)
//   pixel x = vl + round(x * scaleX + offsetX),  pixel y = vt + round(y * scaleY + offsetY)
// where round is to the nearest integer with halves to even (the FPU's conversion). The
// window's edges thus fall on the viewport's first and last pixels. Without a window a point
// is a pixel offset from the viewport's top left corner, y downward.
//
// Worked example, the diagram's viewport 0..557 x 0..414 and window 0..9150 x 0..6800:
// scaleX = 557 / 9150 = 0.0608743168 and scaleY = -414 / 6800 = -0.0608823523 as floats.
// x 9150 -> 557 and y 6800 -> 0 (the top right corner), y 0 -> 414; the middle x 4575 gives
// exactly 278.5 in single precision and goes to the even 278; y 3400 gives 207. x -8 gives
// -0.487 and still lands on pixel 0, x -9 gives -0.548 and falls on -1, outside.
class LogicalWindowMapping {
  public:
    LogicalWindowMapping(PixelRect viewport, std::optional<LogicalWindow> window);

    PixelPoint toPixel(WindowPoint point) const;
    // A length along x in window units (the radius of CIRCLE) in pixels.
    double xLengthToPixels(float length) const;

  private:
    int left_;
    int top_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float offsetX_ = 0;
    float offsetY_ = 0;
};

}  // namespace platform

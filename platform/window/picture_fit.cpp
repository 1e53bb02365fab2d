/*
 * Scales and centres the 640 x 480 picture in the drawable area, and maps a point there back to a
 * picture pixel through the rectangle that the scaling gave.
 */
#include "platform/window/picture_fit.h"

#include <algorithm>

#include "platform/window/window_picture.h"

namespace platform::window {

// A 1920 x 1080 area gives scale min(3, 2) = 2, so 1280 x 960 at (320, 60).
PictureRect fitPicture(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    int scale = std::min(width / PICTURE_WIDTH, height / PICTURE_HEIGHT);
    PictureRect fitted;
    if (scale >= 1) {
        fitted.width = PICTURE_WIDTH * scale;
        fitted.height = PICTURE_HEIGHT * scale;
    } else if (width * PICTURE_HEIGHT <= height * PICTURE_WIDTH) {
        fitted.width = width;
        fitted.height = std::max(width * PICTURE_HEIGHT / PICTURE_WIDTH, 1);
    } else {
        fitted.height = height;
        fitted.width = std::max(height * PICTURE_WIDTH / PICTURE_HEIGHT, 1);
    }
    fitted.x = (width - fitted.width) / 2;
    fitted.y = (height - fitted.height) / 2;
    return fitted;
}

std::optional<PicturePixel> picturePixelAt(const PictureRect& fitted, int x, int y) {
    x -= fitted.x;
    y -= fitted.y;
    if (x < 0 || y < 0 || x >= fitted.width || y >= fitted.height) {
        return std::nullopt;
    }
    // The bounds check above keeps both quotients below the picture's size and the divisors above
    // zero.
    return PicturePixel{x * PICTURE_WIDTH / fitted.width, y * PICTURE_HEIGHT / fitted.height};
}

}  // namespace platform::window

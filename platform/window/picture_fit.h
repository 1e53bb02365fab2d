// Where the 4:3 picture goes in a window: as large as a whole multiple of its pixels allows, in
// the middle, with black bands around it; in a window smaller than the picture, as large as fits.
#pragma once

#include <optional>

namespace platform::window {

struct PictureRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PictureRect&, const PictureRect&) = default;
};

// `width` and `height` are the window's drawable size in pixels.
PictureRect fitPicture(int width, int height);

struct PicturePixel {
    int x = 0;
    int y = 0;
    friend bool operator==(const PicturePixel&, const PicturePixel&) = default;
};

// The pixel of the 640 x 480 picture that a point of the drawable area shows, when the
// picture fills `fitted`; nothing for a point on the black bands.
std::optional<PicturePixel> picturePixelAt(const PictureRect& fitted, int x, int y);

}  // namespace platform::window

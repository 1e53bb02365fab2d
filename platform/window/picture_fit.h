// Where the 4:3 picture goes in a window: as large as a whole multiple of its pixels allows, in
// the middle, with black bands around it; in a window smaller than the picture, as large as fits.
#pragma once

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

}  // namespace platform::window

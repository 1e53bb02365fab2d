/*
 * Tables check both directions of one mapping: fitPicture centres a 640 by 480 picture in a
 * window, and picturePixelAt turns a window point back into a pixel of that picture.
 */
#include "platform/window/picture_fit.h"

#include <gtest/gtest.h>

namespace {

using platform::window::fitPicture;
using platform::window::PictureRect;

TEST(PictureFit, WholeMultiplesWhereTheyFitAndTheLargest43PictureBelowThem) {
    struct Case {
        int width;
        int height;
        PictureRect picture;
    };
    // At 3840x2160 the factor is 4, since 5 would need 2400 rows; half the remainder, 640 and 120,
    // goes before the picture. A width of 639 gives 639 * 3 / 4 = 479 rows, rounded down.
    const Case cases[] = {
        {640, 480, {0, 0, 640, 480}},
        {1279, 959, {319, 239, 640, 480}},
        {1280, 960, {0, 0, 1280, 960}},
        {3840, 2160, {640, 120, 2560, 1920}},
        {2000, 480, {680, 0, 640, 480}},
        {639, 480, {0, 0, 639, 479}},
        {320, 400, {0, 80, 320, 240}},
        {600, 300, {100, 0, 400, 300}},
        {1, 1, {0, 0, 1, 1}},
        {0, 0, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fitPicture(c.width, c.height), c.picture) << c.width << "x" << c.height;
    }
}

TEST(PictureFit, APointOfTheWindowIsThePixelOfThePictureItShows) {
    using platform::window::PicturePixel;
    struct Case {
        PictureRect fitted;
        int x;
        int y;
        std::optional<PicturePixel> pixel;
    };
    // The right edge is exclusive: 640 + 2560 = 3200 is outside. Offsets scale and round down:
    // 1003 / 4 gives 250, 399 * 640 / 400 gives 638.
    const Case cases[] = {
        {{0, 0, 640, 480}, 0, 0, PicturePixel{0, 0}},
        {{0, 0, 640, 480}, 639, 479, PicturePixel{639, 479}},
        {{640, 120, 2560, 1920}, 640 + 1003, 120 + 7, PicturePixel{250, 1}},
        {{640, 120, 2560, 1920}, 639, 500, std::nullopt},   // the band on the left
        {{640, 120, 2560, 1920}, 3200, 500, std::nullopt},  // just beyond the right edge
        {{100, 0, 400, 300}, 499, 299, PicturePixel{638, 478}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::window::picturePixelAt(c.fitted, c.x, c.y), c.pixel)
            << c.x << "," << c.y;
    }
}

}  // namespace

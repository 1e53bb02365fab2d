/*
 * Checks the two steps from the graphics screen's colour numbers to image data: scalePicture
 * resizes the picture, still in colour numbers, and rgbaImage turns the result into four bytes a
 * pixel. The pictures are small or sparse, so that each expected value can be worked out by hand.
 */
#include "platform/terminal/picture_image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/graphics_screen.h"

namespace {

using platform::GraphicsScreen;
using platform::terminal::PictureLayout;
using platform::terminal::rgbaImage;
using platform::terminal::scalePicture;

constexpr int WIDTH = GraphicsScreen::WIDTH;
constexpr int HEIGHT = GraphicsScreen::HEIGHT;

// A black picture of the full screen size, one colour number a pixel, row by row.
struct Picture {
    std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(WIDTH * HEIGHT, 0);
    void set(int x, int y, std::uint8_t colour) {
        pixels[static_cast<std::size_t>(y * WIDTH + x)] = colour;
    }
};

TEST(TerminalPictureImage, ShrinkingKeepsThinLines) {
    Picture picture;
    for (int x = 0; x < WIDTH; ++x) {
        picture.set(x, 361, 15);  // one pixel high
    }
    // Drawn after the white line, so the pixel where they cross is green.
    for (int y = 0; y < HEIGHT; ++y) {
        picture.set(479, y, 10);
    }
    for (int y = 100; y < 110; ++y) {  // a red area with a white pixel in it
        for (int x = 100; x < 110; ++x) {
            picture.set(x, y, 4);
        }
    }
    picture.set(105, 102, 15);

    // Each target pixel covers 4 x 9.6 source pixels. Line y 361 falls in row 37 (361 / 9.6 =
    // 37.6) and x 479 in column 119.
    std::vector<std::uint8_t> scaled = scalePicture(picture.pixels, WIDTH, HEIGHT, 160, 50);
    auto at = [&](int x, int y) { return scaled[static_cast<std::size_t>(y * 160 + x)]; };
    // Black has far more pixels in this block than the line, yet the line's colour must win.
    EXPECT_EQ(at(10, 37), 15) << "the white line";
    EXPECT_EQ(at(10, 36), 0);
    EXPECT_EQ(at(10, 38), 0);
    EXPECT_EQ(at(119, 5), 10) << "the green line";
    EXPECT_EQ(at(118, 5), 0);
    EXPECT_EQ(at(120, 5), 0);
    // The block holds three white pixels and at least nine green ones.
    EXPECT_EQ(at(119, 37), 10) << "where they cross, the colour of more pixels";
    EXPECT_EQ(at(26, 10), 4) << "the commonest colour of the area";
}

TEST(TerminalPictureImage, GrowingRepeatsPixels) {
    // Doubled in width only: each pixel appears twice and the rows stay as they are.
    const std::vector<std::uint8_t> pixels = {1, 2, 3, 4};
    EXPECT_EQ(scalePicture(pixels, 2, 2, 4, 2),
              (std::vector<std::uint8_t>{1, 1, 2, 2, 3, 3, 4, 4}));
}

TEST(TerminalPictureImage, VgaColoursBlackBeyondThePicture) {
    const std::vector<std::uint8_t> picture = {12, 0, 1, 14};  // 2 x 2
    PictureLayout layout;
    layout.pictureWidth = 2;
    layout.pictureHeight = 2;
    // One column and one row more than the picture, which must come out as opaque black.
    layout.imageWidth = 3;
    layout.imageHeight = 3;
    std::vector<std::uint8_t> image = rgbaImage(picture, layout);
    // Stops the test here on a wrong size, since rgbaAt reads through a bare pointer.
    ASSERT_EQ(image.size(), 3u * 3u * 4u);
    auto rgbaAt = [&](int x, int y) {
        const std::uint8_t* pixel = &image[static_cast<std::size_t>((y * 3 + x) * 4)];
        return std::vector<int>{pixel[0], pixel[1], pixel[2], pixel[3]};
    };
    EXPECT_EQ(rgbaAt(0, 0), (std::vector<int>{0xFF, 0x55, 0x55, 0xFF}));
    EXPECT_EQ(rgbaAt(1, 0), (std::vector<int>{0, 0, 0, 0xFF}));
    EXPECT_EQ(rgbaAt(0, 1), (std::vector<int>{0, 0, 0xAA, 0xFF}));
    EXPECT_EQ(rgbaAt(1, 1), (std::vector<int>{0xFF, 0xFF, 0x55, 0xFF}));
    EXPECT_EQ(rgbaAt(2, 0), (std::vector<int>{0, 0, 0, 0xFF}));
    EXPECT_EQ(rgbaAt(2, 2), (std::vector<int>{0, 0, 0, 0xFF}));
}

}  // namespace

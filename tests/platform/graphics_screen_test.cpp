#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "platform/graphics_screen.h"

namespace {

using platform::DASHED_LINE;
using platform::DosColour;
using platform::GraphicsScreen;
using platform::LogicalWindow;
using platform::PixelPoint;
using platform::PixelRect;
using platform::ScreenMode;
using platform::SOLID_LINE;
using platform::TextScreen;
using platform::WindowPoint;

// The viewports and the window of the two plots.
constexpr PixelRect DIAGRAM_VIEWPORT{0, 0, 557, 414};
constexpr PixelRect STEREOGRAM_VIEWPORT{54, 0, 630, 414};
constexpr LogicalWindow PLOT_WINDOW{0, 0, 9150, 6800};

class GraphicsScreenTest : public ::testing::Test {
  protected:
    GraphicsScreenTest() { screen.enterGraphicsMode(); }

    void usePlotWindow(PixelRect viewport) {
        screen.setViewport(viewport);
        screen.setWindow(PLOT_WINDOW);
    }

    // The pixels of one colour, in reading order.
    std::vector<PixelPoint> pixelsOf(DosColour colour) const {
        std::vector<PixelPoint> found;
        for (int y = 0; y < GraphicsScreen::HEIGHT; ++y) {
            for (int x = 0; x < GraphicsScreen::WIDTH; ++x) {
                if (screen.pixel({x, y}) == platform::colourNumber(colour)) {
                    found.push_back({x, y});
                }
            }
        }
        return found;
    }

    // A row of pixels as '#' for the colour and '.' for anything else.
    std::string rowPattern(int y, int fromX, int toX, DosColour colour) const {
        std::string pattern;
        for (int x = fromX; x <= toX; ++x) {
            pattern += screen.pixel({x, y}) == platform::colourNumber(colour) ? '#' : '.';
        }
        return pattern;
    }

    TextScreen textMode;
    GraphicsScreen screen{textMode};
};

TEST_F(GraphicsScreenTest, WindowMapsOntoTheViewportWithHalvesToEven) {
    // scaleX = 557 / 9150 and 576 / 9150, scaleY = -414 / 6800, all in single precision.
    // 4575 * 557 / 9150 is exactly 278.5 in single precision and goes to the even 278;
    // x -8 gives -0.487 (pixel 0), x -9 gives -0.548 (pixel -1); y 8 gives 413.513, y 9 413.452.
    struct Case {
        PixelRect viewport;
        WindowPoint point;
        PixelPoint expected;
    };
    const Case cases[] = {
        {DIAGRAM_VIEWPORT, {0, 0}, {0, 414}},
        {DIAGRAM_VIEWPORT, {9150, 6800}, {557, 0}},
        {DIAGRAM_VIEWPORT, {0, 6800}, {0, 0}},
        {DIAGRAM_VIEWPORT, {9150, 0}, {557, 414}},
        {DIAGRAM_VIEWPORT, {4575, 3400}, {278, 207}},
        {DIAGRAM_VIEWPORT, {-8, 8}, {0, 414}},
        {DIAGRAM_VIEWPORT, {-9, 9}, {-1, 413}},
        {DIAGRAM_VIEWPORT, {6500, 3800}, {396, 183}},
        {STEREOGRAM_VIEWPORT, {0, 0}, {54, 414}},
        {STEREOGRAM_VIEWPORT, {9150, 6800}, {630, 0}},
        {STEREOGRAM_VIEWPORT, {4575, 3400}, {342, 207}},
        {STEREOGRAM_VIEWPORT, {-8, 0}, {53, 414}},
    };
    for (const Case& c : cases) {
        usePlotWindow(c.viewport);
        EXPECT_EQ(screen.toPixel(c.point), c.expected)
            << "viewport left " << c.viewport.left << ", point " << c.point.x << " " << c.point.y;
    }
}

TEST_F(GraphicsScreenTest, PointsLandOnTheirPixelOrAreClippedAtTheViewportEdges) {
    usePlotWindow(STEREOGRAM_VIEWPORT);
    screen.setPoint({0, 0}, DosColour::LightGreen);       // bottom left corner: (54, 414)
    screen.setPoint({9150, 6800}, DosColour::LightCyan);  // top right corner: (630, 0)
    screen.setPoint({-8, 3400}, DosColour::LightRed);     // pixel 53, left of the viewport
    screen.setPoint({4575, 6809}, DosColour::LightRed);   // row -1 above it
    EXPECT_EQ(pixelsOf(DosColour::LightGreen), (std::vector<PixelPoint>{{54, 414}}));
    EXPECT_EQ(pixelsOf(DosColour::LightCyan), (std::vector<PixelPoint>{{630, 0}}));
    EXPECT_TRUE(pixelsOf(DosColour::LightRed).empty());
}

TEST_F(GraphicsScreenTest, LinesAreClippedToTheViewport) {
    usePlotWindow(DIAGRAM_VIEWPORT);
    screen.drawLine({-5000, 3400}, {20000, 3400},
                    DosColour::Yellow);  // across, both ends far outside
    screen.drawLine({4575, 9000}, {4575, -3000}, DosColour::LightBlue);  // down through the middle
    std::vector<PixelPoint> across = pixelsOf(DosColour::Yellow);
    ASSERT_EQ(across.size(), 557u);  // columns 0 to 557 of row 207 but the crossing at 278
    EXPECT_EQ(across.front(), (PixelPoint{0, 207}));
    EXPECT_EQ(across.back(), (PixelPoint{557, 207}));
    std::vector<PixelPoint> down = pixelsOf(DosColour::LightBlue);
    ASSERT_EQ(down.size(), 415u);
    EXPECT_EQ(down.front(), (PixelPoint{278, 0}));
    EXPECT_EQ(down.back(), (PixelPoint{278, 414}));
}

TEST_F(GraphicsScreenTest, DashedLinesFollowTheSixteenBitPatternFromTheirFirstPoint) {
    // Without a window the points are pixels of the viewport.
    screen.drawLine({10, 100}, {49, 100}, DosColour::Red, DASHED_LINE);
    EXPECT_EQ(rowPattern(100, 10, 49, DosColour::Red), "####....####....####....####....####....");
    screen.drawLine({49, 120}, {10, 120}, DosColour::Red, DASHED_LINE);  // drawn from the right
    EXPECT_EQ(rowPattern(120, 10, 49, DosColour::Red), "....####....####....####....####....####");
    screen.drawLine({10, 140}, {49, 140}, DosColour::Red, SOLID_LINE);
    EXPECT_EQ(rowPattern(140, 10, 49, DosColour::Red), std::string(40, '#'));
    screen.drawLine({10, 160}, {49, 160}, DosColour::Red,
                    0x8001);  // any pattern: bit 15 first, bit 0 last
    EXPECT_EQ(rowPattern(160, 10, 49, DosColour::Red), "#..............##..............##.......");
}

TEST_F(GraphicsScreenTest, ADashedLineCutByTheViewportKeepsItsDashesInPlace) {
    screen.setViewport({20, 0, 639, 479});
    // Pixel x of the viewport is screen column x + 20; the line starts 6 pixels left of it,
    // so its first pixel inside is its seventh, in the first gap of the pattern.
    screen.drawLine({-6, 50}, {25, 50}, DosColour::Red, DASHED_LINE);
    EXPECT_EQ(rowPattern(50, 14, 45, DosColour::Red),
              "......"
              "..####....####....####....");
}

TEST_F(GraphicsScreenTest, SlantingDashedLinesCountPixelsAlongTheLongerAxis) {
    screen.drawLine({0, 0}, {15, 5}, DosColour::Green, DASHED_LINE);
    // y = round(x / 3) with halves up; pixels 0-3 and 8-11 are drawn.
    std::vector<PixelPoint> expected{{0, 0}, {1, 0}, {2, 1},  {3, 1},
                                     {8, 3}, {9, 3}, {10, 3}, {11, 4}};
    std::vector<PixelPoint> drawn = pixelsOf(DosColour::Green);
    std::sort(drawn.begin(), drawn.end(), [](PixelPoint a, PixelPoint b) { return a.x < b.x; });
    EXPECT_EQ(drawn, expected);
}

TEST_F(GraphicsScreenTest, CircleRadiusIsInWindowXUnitsAndPixelsAreSquare) {
    usePlotWindow(DIAGRAM_VIEWPORT);
    // 1643 units * 557 / 9150 = 100.02 pixels, the same 100 across and up and down.
    screen.drawCircle({4575, 3400}, 1643, DosColour::LightMagenta);
    for (PixelPoint onRing :
         {PixelPoint{378, 207}, PixelPoint{178, 207}, PixelPoint{278, 107}, PixelPoint{278, 307}}) {
        EXPECT_EQ(screen.pixel(onRing), 13) << onRing.x << " " << onRing.y;
    }
    for (PixelPoint off : {PixelPoint{379, 207}, PixelPoint{377, 207}, PixelPoint{278, 106},
                           PixelPoint{278, 308}, PixelPoint{278, 207}}) {
        EXPECT_EQ(screen.pixel(off), 0) << off.x << " " << off.y;
    }
    for (PixelPoint point : pixelsOf(DosColour::LightMagenta)) {
        double distance = std::hypot(point.x - 278, point.y - 207);
        EXPECT_NEAR(distance, 100.02, 0.71) << point.x << " " << point.y;
    }
}

TEST_F(GraphicsScreenTest, ATinyCircleIsTheFourPixelsAroundItsCentre) {
    usePlotWindow(DIAGRAM_VIEWPORT);
    screen.drawCircle({4575, 3400}, 15, DosColour::Yellow);  // 0.91 pixels
    EXPECT_EQ(pixelsOf(DosColour::Yellow),
              (std::vector<PixelPoint>{{278, 206}, {277, 207}, {279, 207}, {278, 208}}));
    screen.drawCircle({4575, 1000}, 5, DosColour::Yellow);  // 0.30 pixels: the centre alone
    EXPECT_EQ(screen.pixel(screen.toPixel({4575, 1000})), 14);
}

TEST_F(GraphicsScreenTest, RingsAreClosedSoAFillInsideStaysInside) {
    // Whole and fractional radii from a pixel to a large net; the fill must not reach the
    // pixel just outside the ring in any direction, and ring and fill together must cover
    // about the disc of the ring's outer edge, pi (r + 1/2)^2.
    for (double radius : {1.0, 2.5, 3.04, 3.65, 4.26, 4.87, 7.5, 12.3, 29.5, 70.7, 158.3}) {
        screen.clearScreen();
        screen.drawCircle({320, 240}, static_cast<float>(radius), DosColour::LightRed);
        screen.floodFill({320, 240}, DosColour::Green, DosColour::LightRed);
        auto outside = static_cast<int>(std::ceil(radius)) + 1;
        for (PixelPoint beyond :
             {PixelPoint{320 + outside, 240}, PixelPoint{320, 240 - outside},
              PixelPoint{320 + outside - 1, 240 + outside - 1}, PixelPoint{0, 0}}) {
            EXPECT_EQ(screen.pixel(beyond), 0) << "radius " << radius;
        }
        double filled = static_cast<double>(pixelsOf(DosColour::Green).size() +
                                            pixelsOf(DosColour::LightRed).size());
        double disc = std::numbers::pi * (radius + 0.5) * (radius + 0.5);
        EXPECT_NEAR(filled / disc, 1.0, 0.3) << "radius " << radius;
    }
}

TEST_F(GraphicsScreenTest, FloodFillStopsAtTheBorderColourAndPaintsOverOtherColours) {
    screen.drawLine({50, 150}, {250, 150}, DosColour::White);  // a white line, then a box over it
    screen.drawLine({100, 100}, {200, 100}, DosColour::LightRed);
    screen.drawLine({200, 100}, {200, 200}, DosColour::LightRed);
    screen.drawLine({200, 200}, {100, 200}, DosColour::LightRed);
    screen.drawLine({100, 200}, {100, 100}, DosColour::LightRed);
    screen.floodFill({150, 120}, DosColour::Black,
                     DosColour::LightRed);   // black over black and white, as a marker does
    EXPECT_EQ(screen.pixel({150, 150}), 0);  // the line inside is hidden
    EXPECT_EQ(screen.pixel({99, 150}), 15);  // outside it stays
    EXPECT_EQ(screen.pixel({201, 150}), 15);
    EXPECT_EQ(screen.pixel({100, 150}), 12);  // the border itself is kept
    screen.floodFill({150, 120}, DosColour::Brown, DosColour::LightRed);
    EXPECT_EQ(pixelsOf(DosColour::Brown).size(), 99u * 99u);  // the inside of the box, exactly
}

TEST_F(GraphicsScreenTest, FloodFillDoesNotLeakThroughADiagonalLine) {
    screen.setViewport({0, 0, 100, 100});
    screen.drawLine({0, 0}, {100, 100},
                    DosColour::LightBlue);  // a staircase of diagonal steps only
    screen.floodFill({90, 10}, DosColour::LightBlue, DosColour::LightBlue);
    EXPECT_EQ(screen.pixel({10, 90}), 0);  // below the diagonal nothing came through
    EXPECT_EQ(screen.pixel({100, 0}), 9);
    EXPECT_EQ(screen.pixel({101, 0}), 0);  // nor beyond the viewport
    EXPECT_EQ(pixelsOf(DosColour::LightBlue).size(), 101u * 102u / 2);
}

TEST_F(GraphicsScreenTest, FloodFillDoesNothingFromTheBorderOrOutsideTheViewport) {
    usePlotWindow(STEREOGRAM_VIEWPORT);
    screen.drawCircle({6500, 3800}, 2600, DosColour::LightBlue);
    PixelPoint onRing = screen.toPixel({6500 + 2600, 3800});  // the radius runs along x
    ASSERT_EQ(screen.pixel(onRing), 9);
    screen.floodFill({6500 + 2600, 3800}, DosColour::Red, DosColour::LightBlue);
    screen.floodFill({-100, 100}, DosColour::Red, DosColour::LightBlue);
    EXPECT_TRUE(pixelsOf(DosColour::Red).empty());
}

TEST_F(GraphicsScreenTest, ClearingTheViewportLeavesTheRestOfTheScreen) {
    screen.drawLine({0, 450}, {639, 450}, DosColour::Yellow);  // below the viewport to come
    usePlotWindow(DIAGRAM_VIEWPORT);
    screen.drawLine({0, 3400}, {9150, 3400}, DosColour::Yellow);
    screen.clearViewport();
    EXPECT_EQ(pixelsOf(DosColour::Yellow).size(), 640u);
    screen.clearScreen();
    EXPECT_TRUE(pixelsOf(DosColour::Yellow).empty());
}

TEST_F(GraphicsScreenTest, EnteringGraphicsStartsAfreshAndLeavingClearsTheTextScreen) {
    usePlotWindow(DIAGRAM_VIEWPORT);
    screen.drawCircle({4575, 3400}, 1000, DosColour::Magenta);
    screen.text().setColour(DosColour::Cyan);
    std::uint64_t before = screen.revision();
    screen.enterGraphicsMode();
    EXPECT_GT(screen.revision(), before);
    EXPECT_EQ(screen.mode(), ScreenMode::Graphics);
    EXPECT_TRUE(pixelsOf(DosColour::Magenta).empty());
    EXPECT_EQ(screen.viewport(), (PixelRect{0, 0, 639, 479}));
    EXPECT_EQ(screen.toPixel({10, 20}), (PixelPoint{10, 20}));  // no window
    EXPECT_EQ(screen.text().colour(), DosColour::White);
    EXPECT_EQ(screen.text().rows(), 30);

    textMode.setColour(DosColour::LightRed);
    textMode.print("MENU");
    screen.enterTextMode();
    EXPECT_EQ(screen.mode(), ScreenMode::Text);
    EXPECT_EQ(textMode.cellAt(1, 1), (platform::Cell{' ', 7}));
    EXPECT_EQ(textMode.colour(), DosColour::LightGray);
    EXPECT_EQ(textMode.cursorRow(), 1);
}

TEST_F(GraphicsScreenTest, ALineToAFarAwayPointDrawsItsVisiblePart) {
    usePlotWindow(DIAGRAM_VIEWPORT);
    screen.drawLine({4575, 3400}, {4575, 1e20f}, DosColour::Yellow);
    std::vector<PixelPoint> drawn = pixelsOf(DosColour::Yellow);
    ASSERT_EQ(drawn.size(), 208u);  // rows 0 to 207 of column 278
    EXPECT_EQ(drawn.front(), (PixelPoint{278, 0}));
    EXPECT_EQ(drawn.back(), (PixelPoint{278, 207}));
}

TEST_F(GraphicsScreenTest, AWindowWithoutWidthIsRefusedAndPointsThatAreNoNumbersDrawNothing) {
    usePlotWindow(DIAGRAM_VIEWPORT);
    screen.setWindow({100, 0, 100, 6800});
    EXPECT_EQ(screen.toPixel({9150, 6800}), (PixelPoint{557, 0}));  // the plot window stays
    std::uint64_t before = screen.revision();
    screen.drawLine({NAN, 0}, {100, 100}, DosColour::White);
    screen.drawCircle({100, 100}, INFINITY, DosColour::White);
    screen.setPoint({0, NAN}, DosColour::White);
    EXPECT_TRUE(pixelsOf(DosColour::White).empty());
    EXPECT_EQ(screen.revision(), before);
}

}  // namespace

// The navigation keys of both plots on the view state.
#include <gtest/gtest.h>

#include <cmath>

#include "plots/plot_view.h"

namespace {

using platform::Key;
using platform::ScanCode;
using plots::handlePlotKey;
using plots::PlotHome;
using plots::PlotView;

TEST(HandlePlotKey, EachKeyOnTheDiagramsView) {
    // Differs from the home below in scale and both origins, so that Home visibly changes all
    // three. The net radius of 0 must stay 0 while PgUp and PgDn change the scale instead.
    const PlotView start{2.0f, 1000, 2000, 0};
    const PlotHome diagramHome{500, 600, 3.0f, 0};
    struct Case {
        const char* name;
        Key key;
        PlotView view;
        float homeScale;
    };
    // An arrow moves the origin by 400, with Up increasing originY, and zooming multiplies or
    // divides the scale by 1.3. End, Enter and Esc leave the view alone and set homeScale to 0,
    // which is how the caller learns that the plot is to be left.
    const Case cases[] = {
        {"Home", Key::extended(ScanCode::Home), {3.0f, 500, 600, 0}, 3.0f},
        {"Up", Key::extended(ScanCode::Up), {2.0f, 1000, 2400, 0}, 3.0f},
        {"Down", Key::extended(ScanCode::Down), {2.0f, 1000, 1600, 0}, 3.0f},
        {"Left", Key::extended(ScanCode::Left), {2.0f, 600, 2000, 0}, 3.0f},
        {"Right", Key::extended(ScanCode::Right), {2.0f, 1400, 2000, 0}, 3.0f},
        {"PgUp", Key::extended(ScanCode::PgUp), {2.0f * 1.3f, 1000, 2000, 0}, 3.0f},
        {"PgDn", Key::extended(ScanCode::PgDn), {2.0f / 1.3f, 1000, 2000, 0}, 3.0f},
        {"End", Key::extended(ScanCode::End), start, 0},
        {"Enter", Key::character(13), start, 0},
        {"Esc", Key::character(27), start, 0},
        {"F1, no meaning", Key::extended(ScanCode::F1), start, 3.0f},
        {"Ins, no meaning", Key::extended(ScanCode::Ins), start, 3.0f},
    };
    for (const Case& c : cases) {
        // Fresh copies for each case, since handlePlotKey changes both arguments.
        PlotView view = start;
        PlotHome home = diagramHome;
        handlePlotKey(view, c.key, home);
        EXPECT_EQ(view.scale, c.view.scale) << c.name;
        EXPECT_EQ(view.originX, c.view.originX) << c.name;
        EXPECT_EQ(view.originY, c.view.originY) << c.name;
        EXPECT_EQ(view.netRadius, c.view.netRadius) << c.name;
        EXPECT_EQ(home.homeScale, c.homeScale) << c.name;
    }
}

TEST(HandlePlotKey, ZoomingInAndOutAgainKeepsTheScaleButForRounding) {
    PlotView view{0.123456f, 0, 0, 0};
    PlotHome home{0, 0, 0.123456f, 0};
    handlePlotKey(view, Key::extended(ScanCode::PgUp), home);
    handlePlotKey(view, Key::extended(ScanCode::PgDn), home);
    // The tolerance is one step between neighbouring floats at the starting scale, as multiplying
    // and dividing by 1.3f may each round.
    EXPECT_LE(std::fabs(view.scale - 0.123456f), std::nextafter(0.123456f, 1.0f) - 0.123456f);
}

TEST(HandlePlotKey, TheNetRadiusStaysPositive) {
    // Here the scale is 0 and the net radius is set, so zooming works on the radius in steps of
    // 500: five presses take 2600 to 100.
    PlotHome home{6500, 3800, 0, 2600};
    PlotView view{0, 6500, 3800, 2600};
    for (int press = 1; press <= 5; ++press) {
        handlePlotKey(view, Key::extended(ScanCode::PgDn), home);
    }
    EXPECT_EQ(view.netRadius, 100);
    handlePlotKey(view, Key::extended(ScanCode::PgDn), home);  // would leave -400
    EXPECT_EQ(view.netRadius, 100);
    handlePlotKey(view, Key::extended(ScanCode::PgUp), home);
    EXPECT_EQ(view.netRadius, 600);

    view.netRadius = 32600;  // 33100 would wrap around to a negative radius
    handlePlotKey(view, Key::extended(ScanCode::PgUp), home);
    EXPECT_EQ(view.netRadius, 32600);
    handlePlotKey(view, Key::extended(ScanCode::Home), home);
    EXPECT_EQ(view.netRadius, 2600);
    EXPECT_EQ(home.homeScale, 0);  // Home is no leave key, whatever homeScale holds
}

// Unlike the radius, the origin is allowed to wrap: 32500 + 400 = 32900 exceeds 32767 and becomes
// -32636, and -32500 - 400 becomes 32636.
TEST(HandlePlotKey, TheOriginWrapsAroundAtTheSixteenBitLimit) {
    PlotHome home{0, 0, 1.0f, 0};
    PlotView view{1.0f, 32500, -32500, 0};
    handlePlotKey(view, Key::extended(ScanCode::Right), home);
    handlePlotKey(view, Key::extended(ScanCode::Down), home);
    EXPECT_EQ(view.originX, 32900 - 65536);
    EXPECT_EQ(view.originY, -32900 + 65536);
}

}  // namespace

// The automatic fit of the diagram: ranges, scale, axis extents and the centred origin.
#include <gtest/gtest.h>

#include <vector>

#include "plots/diagram_fit.h"

namespace {

using plots::AxisExtents;
using plots::PlotView;
using plots::ValueRange;

TEST(FindRange, SmallestAndLargestOfTheLines) {
    const std::vector<float> values = {3, -1, 5, -1, 5, 0};
    ValueRange range = plots::findRange(values);
    EXPECT_EQ(range.minimum, -1);
    EXPECT_EQ(range.maximum, 5);
    // A single value is both ends of its range. As it is negative, a maximum search started from 0
    // instead of from an element would fail here.
    const std::vector<float> one = {-2.5f};
    range = plots::findRange(one);
    EXPECT_EQ(range.minimum, -2.5f);
    EXPECT_EQ(range.maximum, -2.5f);
}

TEST(FitDiagramScale, BothRangesContainZeroAndTheLongerAxisIs6200) {
    struct Case {
        const char* name;
        // The shared range is widened to take in zero; the other axis covers otherA, otherB and
        // zero together. In the first case -1..2 and 0.5..3 join to -1..3.
        ValueRange shared, otherA, otherB;
        float scale;
        AxisExtents extents;
    };
    const Case cases[] = {
        // Shared 0..4 (all positive), other -1..3: both spans 4, 6200 / 4 = 1550.
        {"shared all positive", {1, 4}, {-1, 2}, {0.5f, 3}, 1550, {0, 6200, -1550, 4650}},
        // Shared -4..0 (all negative), other 0..2.
        {"shared all negative", {-4, -1}, {1, 2}, {0.5f, 1}, 1550, {-6200, 0, 0, 3100}},
        // The other axis is the longer one: span 8, 775 units each; 0.5 * 775 = 387.5 and
        // 1.5 * 775 = 1162.5 go to the even 388 and 1162.
        {"halves to even", {0.5f, 1.5f}, {-0.5f, 2}, {-6, 1}, 775, {0, 1162, -4650, 1550}},
        {"moments of a real specimen",
         {-2e-9f, 3e-9f},
         {1e-9f, 4e-9f},
         {-1e-9f, 0},
         6200 / 5e-9f,
         {-2480, 3720, -1240, 4960}},
    };
    for (const Case& c : cases) {
        PlotView view;
        AxisExtents extents = plots::fitDiagramScale(view, c.shared, c.otherA, c.otherB);
        // The scale is a float quotient, so a few units in the last place are allowed, while the
        // extents are rounded to whole units and compare exactly.
        EXPECT_FLOAT_EQ(view.scale, c.scale) << c.name;
        EXPECT_EQ(extents.sharedLow, c.extents.sharedLow) << c.name;
        EXPECT_EQ(extents.sharedHigh, c.extents.sharedHigh) << c.name;
        EXPECT_EQ(extents.otherLow, c.extents.otherLow) << c.name;
        EXPECT_EQ(extents.otherHigh, c.extents.otherHigh) << c.name;
    }
}

// A span of 0 gives no quotient, 6200 / 1e-44 overflows float, and the span 6e38 is itself beyond
// the float maximum of about 3.4e38. The expected fallback is scale 1 with both axes at
// -3100..3100, still 6200 long.
TEST(FitDiagramScale, ValuesWithoutAScaleGetBothAxesAtFullLength) {
    struct Case {
        const char* name;
        float low, high;
    };
    const Case cases[] = {
        {"every value zero", 0, 0},
        {"too small to divide by", 0, 1e-44f},
        {"too large to divide by", -3e38f, 3e38f},
    };
    for (const Case& c : cases) {
        PlotView view;
        AxisExtents extents =
            plots::fitDiagramScale(view, {c.low, c.high}, {c.low, c.high}, {c.low, c.high});
        EXPECT_EQ(view.scale, 1) << c.name;
        EXPECT_EQ(extents.sharedLow, -3100) << c.name;
        EXPECT_EQ(extents.sharedHigh, 3100) << c.name;
        EXPECT_EQ(extents.otherLow, -3100) << c.name;
        EXPECT_EQ(extents.otherHigh, 3100) << c.name;
    }
}

TEST(PlaceDiagramOrigin, CentresThePictureInTheSquare) {
    PlotView view;
    plots::placeDiagramOrigin(view, -1550, 4650, 0, 6200);
    // A length of 6200 leaves 600 of the square's 6800 units, 300 on each side. The origin lies at
    // that margin minus the axis's low end.
    EXPECT_EQ(view.originX, 1550 + 300);
    EXPECT_EQ(view.originY, 300);
    // Margins of 601 and 603 units: 300.5 goes to 300, 301.5 to 302.
    plots::placeDiagramOrigin(view, -1, 6198, -2, 6195);
    EXPECT_EQ(view.originX, 1 + 300);
    EXPECT_EQ(view.originY, 2 + 302);
}

}  // namespace

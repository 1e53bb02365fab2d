// The stereogram on the framebuffer: the net and its ticks, markers by hemisphere, the paths
// between them and their breaks at the primitive circle, the decay curve, the texts, keys.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "measure/direction_math.h"
#include "plots/plot_probe.h"
#include "plots/stereogram.h"

namespace {

using platform::PixelPoint;
using platform::ScreenMode;
using System = specimens::CoordinateSystem;
using platform::WindowPoint;
using plot_testing::PlotSession;
using plot_testing::Stroke;

// One measurement in short form. Digits in the label give the parameter of the decay curve (T200
// is 200, NRM is 0); MAG is in A/m, so 5e-3 is shown as 5 mA/m.
struct Step {
    const char* label;
    float declination;
    float inclination;
    float MAG;
};

// Replaces whatever lines the specimen had. The name 2B is what the status row begins with.
void useSteps(shell::ProgramState& state, const std::vector<Step>& steps) {
    state.specimen.header.name = "2B";
    state.specimen.lines.clear();
    for (const Step& step : steps) {
        state.specimen.lines.push_back(
            plot_testing::directionLine(step.label, step.declination, step.inclination, step.MAG));
    }
}

// Where a direction lies on the net of centre (6500, 3800) and radius 2600: for example
// 90 / 0 at (9100, 3800), 270 / 30 at (6500 - 1501, 3800), and both 0 / 90 and 0 / -90 at
// the centre.
WindowPoint onNet(double declination, double inclination, int originX = 6500, int originY = 3800,
                  int radius = 2600) {
    const double i = inclination * measure::RAD_PER_DEG;
    const double d = declination * measure::RAD_PER_DEG;
    // The stereographic projection: 1 on the primitive circle at inclination 0, and 0 at the
    // centre for a vertical direction. At 30 degrees it is 0.866 / 1.5 = 0.577, and 0.577 * 2600
    // gives 1501. The absolute value folds both hemispheres onto the same net.
    const double t = std::cos(i) / (std::fabs(std::sin(i)) + 1);
    // Declination runs clockwise from north at the top, so x takes the sine and y the cosine.
    // Adding 0.5 before floor rounds to whole window units.
    return {static_cast<float>(originX + std::floor(radius * t * std::sin(d) + 0.5)),
            static_cast<float>(originY + std::floor(radius * t * std::cos(d) + 0.5))};
}

int pixelAt(const PlotSession& plot, WindowPoint point) {
    return plot.graphics.pixel(plot.graphics.toPixel(point));
}

// Whether the colour lies within one pixel of the point.
bool near(const PlotSession& plot, WindowPoint point, int colour) {
    const PixelPoint centre = plot.graphics.toPixel(point);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            // The neighbours are read without a bounds check, so the point has to lie at least one
            // pixel inside the screen.
            if (plot.graphics.pixel({centre.x + dx, centre.y + dy}) == colour) {
                return true;
            }
        }
    }
    return false;
}

// One direction in each quadrant, which keeps the markers clear of the ticks on the north, east,
// south and west radii. The magnetization falls from step to step, so the first is the largest.
const std::vector<Step> FOUR_STEPS = {
    {"NRM ", 45, -40, 5e-3f},   // upper hemisphere, the larger marker
    {"T200", 135, 40, 4e-3f},   // lower hemisphere
    {"T400", 225, 0, 2e-3f},    // horizontal: lower hemisphere, on the primitive circle
    {"T580", 315, -20, 1e-3f},  // upper hemisphere
};

TEST(Stereogram, TheNetAndItsTicks) {
    PlotSession plot("");
    useSteps(plot.state, FOUR_STEPS);
    // With no keys the plot draws once and stops at its first read, so false is the expected
    // result and the finished picture remains.
    EXPECT_FALSE(plot.run(plots::showStereogram));
    ASSERT_EQ(plot.graphics.mode(), ScreenMode::Graphics);
    EXPECT_EQ(plot.graphics.viewport(), plots::STEREOGRAM_VIEWPORT);
    // The primitive circle, but where ticks, paths and markers cross it.
    const auto primitive = plot_testing::ringPixels(plot.graphics, {6500, 3800}, 2600);
    EXPECT_GT(plot_testing::countColour(plot.graphics, primitive, 9),
              static_cast<int>(primitive.size()) * 9 / 10);
    // Inclination ticks: 30 and 60 degrees are 1501 and 697 from the centre, 90 at it.
    for (WindowPoint tick :
         {WindowPoint{6500 + 1501, 3800}, WindowPoint{6500 - 1501, 3800},
          WindowPoint{6500, 3800 + 697}, WindowPoint{6500, 3800 - 697}, WindowPoint{6500, 3800}}) {
        // At 60 degrees the distance is 0.5 / 1.866 * 2600 = 697. A pixel of leeway is allowed
        // around each tick.
        EXPECT_TRUE(near(plot, tick, 10)) << tick.x << " " << tick.y;
    }
    // Declination ticks: strokes from the circle to 0.95 of its radius.
    for (WindowPoint tick : {WindowPoint{9100 - 65, 3800}, WindowPoint{6500, 6400 - 65},
                             WindowPoint{3900 + 65, 3800}, WindowPoint{6500, 1200 + 65}}) {
        // The stroke is 0.05 * 2600 = 130 long, so 65 inside the circle is its middle.
        EXPECT_EQ(pixelAt(plot, tick), 10) << tick.x << " " << tick.y;
    }
    EXPECT_EQ(plot.rowHolding("N", 25), 1);
    // N stands in column 6500 div 127 + 8 = 59: six characters of help text and 52 blanks come
    // before it.
    EXPECT_EQ(plot.row(1), "?-Help" + std::string(52, ' ') + "N");
    EXPECT_EQ(plot.colours(1).substr(0, 6), "daaaaa");
    EXPECT_EQ(plot.colours(1).back(), 'f');
}

// The markers have to be painted after the circle and the paths: an open one must show background
// inside, and the one at 225 / 0 must be whole although the primitive circle runs through it.
TEST(Stereogram, LowerDirectionsAreDiscsUpperOnesOpenCirclesAndLineOneIsLarger) {
    PlotSession plot("");
    useSteps(plot.state, FOUR_STEPS);
    plot.run(plots::showStereogram);
    struct Case {
        std::size_t line;
        int inside;  // the colour at and around the centre
        int ring;    // the colour of the ring of the marker's radius
        float radius;
    };
    // The line index counts from 0. Colour 9 marks the lower hemisphere and 12 the upper; 80 is
    // the radius of the first line's marker, 60 that of the others.
    const Case cases[] = {
        {0, 0, 12, 80},  // open: its inside hides the lines under it
        {1, 9, 9, 60},
        {2, 9, 9, 60},  // filled although the primitive circle runs through it
        {3, 0, 12, 60},
    };
    for (const Case& c : cases) {
        const Step& step = FOUR_STEPS[c.line];
        const WindowPoint point = onNet(step.declination, step.inclination);
        const PixelPoint centre = plot.graphics.toPixel(point);
        // The centre and the points two pixels from it in four directions tell a filled disc from
        // an open circle without touching the ring.
        for (PixelPoint inside :
             {centre, PixelPoint{centre.x + 2, centre.y}, PixelPoint{centre.x - 2, centre.y},
              PixelPoint{centre.x, centre.y + 2}, PixelPoint{centre.x, centre.y - 2}}) {
            EXPECT_EQ(plot.graphics.pixel(inside), c.inside) << "line " << c.line + 1;
        }
        const auto ring = plot_testing::ringPixels(plot.graphics, point, c.radius);
        // Every pixel of the ring must match, so anything drawn over a marker, or a radius that is
        // off, fails here.
        EXPECT_EQ(plot_testing::countColour(plot.graphics, ring, c.ring),
                  static_cast<int>(ring.size()))
            << "line " << c.line + 1;
    }
    // Around the last marker, the ring of the first one's size is not drawn.
    const WindowPoint last = onNet(315, -20);
    EXPECT_EQ(plot_testing::countColour(plot.graphics,
                                        plot_testing::ringPixels(plot.graphics, last, 80), 12),
              0);
}

// A path takes its style from the hemisphere of its start. Between hemispheres it goes through a
// point on the primitive circle at the mean declination, changing style there: 45 and 135 give 90,
// which is (9100, 3800). When the mean lies on the far side, as 180 does for 350 and 10, the
// opposite point is used, here north at (6500, 6400).
TEST(Stereogram, PathsAreDashedAboveSolidBelowAndBrokenAtThePrimitiveCircle) {
    struct Case {
        const char* name;
        Step from, to;
        std::vector<WindowPoint> path;  // the corners of the path drawn
        std::vector<Stroke> strokes;
    };
    const Case cases[] = {
        {"both upper", {"NRM", 100, -30, 1}, {"T100", 160, -50, 1}, {}, {Stroke::Dashed}},
        {"both lower", {"NRM", 100, 30, 1}, {"T100", 160, 50, 1}, {}, {Stroke::Solid}},
        {"upper to lower, half-way east",
         {"NRM", 45, -40, 1},
         {"T100", 135, 40, 1},
         {WindowPoint{9100, 3800}},
         {Stroke::Dashed, Stroke::Solid}},
        // 350 and 10 give 180 at first, 170 away from both: the break is at north.
        {"350 upper to 10 lower",
         {"NRM", 350, -30, 1},
         {"T100", 10, 30, 1},
         {WindowPoint{6500, 6400}},
         {Stroke::Dashed, Stroke::Solid}},
        {"10 lower to 350 upper",
         {"NRM", 10, 30, 1},
         {"T100", 350, -30, 1},
         {WindowPoint{6500, 6400}},
         {Stroke::Solid, Stroke::Dashed}},
        // A horizontal direction is in the lower hemisphere, and no path from it is broken.
        {"horizontal to upper", {"NRM", 225, 0, 1}, {"T100", 300, -20, 1}, {}, {Stroke::Solid}},
        {"upper to horizontal", {"NRM", 300, -20, 1}, {"T100", 225, 0, 1}, {}, {Stroke::Dashed}},
    };
    for (const Case& c : cases) {
        PlotSession plot("");
        useSteps(plot.state, {c.from, c.to});
        plot.run(plots::showStereogram);
        // Start, break points and end in drawing order. A path with n corners has n - 1 segments,
        // so strokes must hold one entry more than path.
        std::vector<WindowPoint> corners = {onNet(c.from.declination, c.from.inclination)};
        corners.insert(corners.end(), c.path.begin(), c.path.end());
        corners.push_back(onNet(c.to.declination, c.to.inclination));
        for (std::size_t k = 0; k + 1 < corners.size(); ++k) {
            // Six pixels at either end are left out because the markers cover the line there.
            const Stroke stroke =
                plot_testing::strokeOf(plot.graphics, corners[k], corners[k + 1], 15, 6);
            EXPECT_EQ(stroke, c.strokes[k])
                << c.name << ", segment " << k + 1 << " is " << plot_testing::strokeName(stroke);
        }
        // For a broken path the direct line between the two markers must be missing, or a plot
        // that drew both would pass.
        if (!c.path.empty()) {
            EXPECT_EQ(plot_testing::strokeOf(plot.graphics, corners.front(), corners.back(), 15, 6),
                      Stroke::Absent)
                << c.name << ": no straight path";
        }
    }
}

// The frame runs from 0 to 3300 across and from 500 to 2200 up. A point lies at x = 3300 *
// parameter / 200 and y = 500 + 1700 * MAG / 4 mA/m: M5 with 2 mA/m is at 82.5 and 500 + 850.
TEST(Stereogram, TheDecayCurveInItsFrame) {
    PlotSession plot("");
    useSteps(plot.state, {{"NRM ", 10, 40, 4e-3f},
                          {"T100", 20, 40, 3e-3f},
                          {"M5  ", 30, 40, 2e-3f},
                          {"T200", 40, 40, 1e-3f}});
    plot.run(plots::showStereogram);
    EXPECT_EQ(pixelAt(plot, {1000, 500}), 12);
    EXPECT_EQ(pixelAt(plot, {0, 1000}), 12);
    // The ticks quarter the 3300 units of the axis and are probed 50 below it, where the axis line
    // itself cannot be hit.
    for (float x : {0.0f, 825.0f, 1650.0f, 2475.0f, 3300.0f}) {
        EXPECT_EQ(pixelAt(plot, {x, 450}), 9) << x;
    }
    // The grid lines quarter the height of 1700, 425 apart from 500 upwards. The ends are given
    // from right to left, and strokeOf draws its expected dashes in that order.
    for (float y : {925.0f, 1350.0f, 1775.0f, 2200.0f}) {
        const Stroke stroke = plot_testing::strokeOf(plot.graphics, {3300, y}, {0, y}, 4, 2);
        EXPECT_EQ(stroke, Stroke::Dashed) << y << " is " << plot_testing::strokeName(stroke);
    }
    // Parameter over the largest, 200; magnetization over the largest, 4 mA/m.
    for (WindowPoint point : {WindowPoint{0, 2200}, WindowPoint{1650, 500 + 1275},
                              WindowPoint{82.5f, 500 + 850}, WindowPoint{3300, 500 + 425}}) {
        // The four points are in the order of the steps: 0, 100, 5 and 200.
        EXPECT_TRUE(near(plot, point, 14)) << point.x << " " << point.y;
    }
    // The curve joins the steps in the order of the lines, not by parameter: M5 lies between 0 and
    // 100 on the axis, yet NRM is joined straight to T100.
    EXPECT_EQ(plot_testing::strokeOf(plot.graphics, {0, 2200}, {1650, 1775}, 11, 2), Stroke::Solid);
    EXPECT_EQ(plot.row(16), "M/Mmax");
    EXPECT_EQ(plot.colours(16), "aaaaaa");
    EXPECT_EQ(plot.row(17), " mA/m");
    EXPECT_EQ(plot.colours(17), "ddddd");
    EXPECT_EQ(plot.row(26), "     0         Parameter         200");
    // The blanks between the numbers and the word are coloured too: 1 + 9 + 9 + 9 + 3 = 31 cells.
    EXPECT_EQ(plot.colours(26).substr(5), std::string(31, 'f'));
}

// The columns of the colour's pixels inside the viewport, above the text rows.
std::vector<PixelPoint> pixelsOf(const PlotSession& plot, int colour) {
    std::vector<PixelPoint> found;
    // 25 rows of 16 pixels. The rows below have to stay out because the status row uses colour 14
    // as well, for the largest magnetization.
    for (int y = 0; y < 25 * 16; ++y) {
        for (int x = plots::STEREOGRAM_VIEWPORT.left; x <= plots::STEREOGRAM_VIEWPORT.right; ++x) {
            if (plot.graphics.pixel({x, y}) == colour) {
                found.push_back({x, y});
            }
        }
    }
    return found;
}

// Here the largest parameter or the largest magnetization is 0, so the ratio to it has no value.
// The points must then fall on the vertical axis (x = 0) or the horizontal one (y = 500).
TEST(Stereogram, DecayPointsWithoutParameterOrMagnetizationLieOnTheAxes) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        WindowPoint axisPoint;  // every point lies on the axis through it
        bool vertical;
        const char* parameterRow;
    };
    const Case cases[] = {
        {"no number in the labels",
         {{"NRM ", 10, 40, 3e-3f}, {"ARN ", 20, 40, 2e-3f}, {"NRM", 30, 40, 1e-3f}},
         {0, 1000},
         true,
         "     0         Parameter           0"},
        {"no magnetization",
         {{"NRM ", 10, 40, 0}, {"T300", 20, 40, 0}, {"T600", 30, 40, 0}},
         {1000, 500},
         false,
         "     0         Parameter         600"},
    };
    for (const Case& c : cases) {
        PlotSession plot("");
        useSteps(plot.state, c.steps);
        plot.run(plots::showStereogram);
        const PixelPoint axis = plot.graphics.toPixel(c.axisPoint);
        const auto points = pixelsOf(plot, 14);
        // Without this check the loop below would pass when no point is drawn.
        EXPECT_FALSE(points.empty()) << c.name;
        for (PixelPoint p : points) {
            // A vertical axis fixes x and a horizontal one fixes y; one pixel of leeway is left to
            // either side.
            EXPECT_LE(std::abs(c.vertical ? p.x - axis.x : p.y - axis.y), 1) << c.name;
        }
        EXPECT_EQ(plot.row(26), c.parameterRow) << c.name;
    }
    // A single step without magnetization: the maximum has to print as zero in the same format.
    PlotSession zeros("");
    useSteps(zeros.state, {{"NRM ", 10, 40, 0}});
    zeros.run(plots::showStereogram);
    EXPECT_EQ(zeros.row(27),
              "2B Система Координат - Страти.  Макс. намагниченность =  0.00E+00 mA/m");
}

TEST(Stereogram, StatusAndStepLines) {
    PlotSession plot("");
    useSteps(plot.state, FOUR_STEPS);
    plot.run(plots::showStereogram);
    EXPECT_EQ(plot.row(27),
              "2B Система Координат - Страти.  Макс. намагниченность =  5.00E+00 mA/m");
    // The colours change by field: 23 cells up to the name of the system, 7 for that name, 26 for
    // the next caption, 9 for the number with its leading blank, and 5 for the unit with its own.
    EXPECT_EQ(plot.colours(27), std::string(23, 'f') + std::string(7, 'a') + std::string(26, 'f') +
                                    std::string(9, 'e') + std::string(5, 'd'));
    // The first label is printed whole, while the later ones appear without their T.
    EXPECT_EQ(plot.row(28), "NRM  200 400 580");

    // Eight letters in specimen co-ordinates: the unit no longer fits on the row.
    PlotSession longName("c");
    useSteps(longName.state, FOUR_STEPS);
    longName.state.specimen.header.name = "ABCDEFGH";
    longName.run(plots::showStereogram);
    EXPECT_EQ(longName.row(27),
              "ABCDEFGH Система Координат - Сист.образца  Макс. намагниченность =  5.00E+00");
    EXPECT_EQ(longName.row(28), "NRM  200 400 580") << "the step line is whole";
}

TEST(Stereogram, TheLetterNStaysAboveTheNetWhileItFits) {
    // N at row (6500 - originY - radius) / 270 + 1 and column originX div 127 + 8, while the
    // top of the net is below 6500 and the centre within 0 to 9099.
    struct Case {
        const char* keys;
        int row;  // 0: not printed
        int column;
    };
    // The row is rounded to the nearest. With no keys 6500 - 3800 - 2600 = 100, and 100 / 270 + 1
    // = 1.37 gives row 1. {Up} puts the top of the net at 4200 + 2600 = 6800, above 6500, so
    // nothing is printed. Each {Right} or {Left} moves originX by 400: six to the right give 8900,
    // sixteen to the left give 100.
    const Case cases[] = {
        {"", 1, 59},
        {"{Down}{Down}", 4, 59},                                      // 900 / 270 + 1 = 4.33
        {"{Up}", 0, 0},                                               // top 6800
        {"{PgUp}", 0, 0},                                             // top 6900
        {"{PgDn}{PgDn}{PgDn}", 7, 59},                                // 1500 / 270 + 1 = 6.56
        {"{Right}{Right}{Right}{Right}{Right}{Right}", 1, 78},        // 8900 div 127 + 8
        {"{Right}{Right}{Right}{Right}{Right}{Right}{Right}", 0, 0},  // 9300
        {"{Left}{Left}{Left}{Left}{Left}{Left}{Left}{Left}{Left}{Left}{Left}{Left}{Left}{Left}"
         "{Left}{Left}",
         1, 8},  // 100 div 127 + 8
        {"{Left}{Left}{Left}{Left}{Left}{Left}{Left}{Left}{Left}{Left}{Left}{Left}{Left}{Left}"
         "{Left}{Left}{Left}",
         0, 0},  // -300
    };
    for (const Case& c : cases) {
        PlotSession plot(c.keys);
        // One steep direction, 180 / 80, whose marker stays near the centre of the net.
        useSteps(plot.state, {{"NRM ", 180, 80, 1}});
        plot.run(plots::showStereogram);
        int row = 0, column = 0;
        // Stops at the first hit, and at row 25 because the step row, 28, holds an N of its own in
        // NRM.
        for (int r = 1; r <= 25 && row == 0; ++r) {
            const std::string text = plot.row(r);
            const std::size_t at = r == 1 ? text.find('N', 6) : text.find('N');
            if (at != std::string::npos) {
                row = r;
                // find() counts bytes from 0 and columns count from 1. Bytes and columns agree
                // because no Cyrillic text comes before the letter.
                column = static_cast<int>(at) + 1;
            }
        }
        EXPECT_EQ(row, c.row) << c.keys;
        EXPECT_EQ(column, c.column) << c.keys;
    }
}

TEST(Stereogram, KeysOfTheLoop) {
    struct Case {
        const char* keys;
        bool returned;
        ScreenMode mode;
        const char* menuKey;
        System coordinateSystem;
    };
    // Esc, Enter and End return to text mode and leave menuKey as it was. x and X return with the
    // graphics screen still on and menuKey set to Z. In the cases that expect false the loop was
    // still waiting for a key when the script ran out.
    const Case cases[] = {
        {"{Esc}", true, ScreenMode::Text, "S", System::Stratigraphic},
        {"{Enter}", true, ScreenMode::Text, "S", System::Stratigraphic},
        {"{End}", true, ScreenMode::Text, "S", System::Stratigraphic},
        {"x", true, ScreenMode::Graphics, "Z", System::Stratigraphic},
        {"X", true, ScreenMode::Graphics, "Z", System::Stratigraphic},
        {"g{Esc}", true, ScreenMode::Text, "S", System::Geographic},
        {"c{Esc}", true, ScreenMode::Text, "S", System::Specimen},
        {"cs{Esc}", true, ScreenMode::Text, "S", System::Stratigraphic},
        {"CG1", false, ScreenMode::Graphics, "S", System::Stratigraphic},
        {"{PgDn}{PgDn}{PgDn}{PgDn}{PgDn}{PgDn}{PgDn}", false, ScreenMode::Graphics, "S",
         System::Stratigraphic},
        {"?{Enter}", true, ScreenMode::Text, "S",
         System::Stratigraphic},  // the key that closes the help leaves
    };
    for (const Case& c : cases) {
        PlotSession plot(c.keys);
        useSteps(plot.state, FOUR_STEPS);
        // Preset, so that a case expecting S shows that the plot left menuKey alone.
        plot.state.menuKey = "S";
        EXPECT_EQ(plot.run(plots::showStereogram), c.returned) << c.keys;
        EXPECT_EQ(plot.graphics.mode(), c.mode) << c.keys;
        EXPECT_EQ(plot.state.menuKey, c.menuKey) << c.keys;
        EXPECT_EQ(plot.state.coordinateSystem, c.coordinateSystem) << c.keys;
        // The script must be used up: a loop that left too early would leave keys behind.
        EXPECT_EQ(plot.keyboard.keysLeft(), 0u) << c.keys;
    }
}

// Five presses bring the radius from 2600 to 100 and the last two are refused. The snap after them
// shows that the loop was still reading keys.
TEST(Stereogram, PageDownStopsAtTheSmallestNet) {
    PlotSession plot("{PgDn}{PgDn}{PgDn}{PgDn}{PgDn}{PgDn}{PgDn}{Snap}");
    useSteps(plot.state, FOUR_STEPS);
    plot.run(plots::showStereogram);
    ASSERT_EQ(plot.snaps.size(), 1u);
    EXPECT_EQ(plot.graphics.mode(), ScreenMode::Graphics);
    // Neither ring may hold any colour 9. The markers cannot disturb this: with the net at radius
    // 100 they lie within about 180 units of the centre.
    for (float radius : {2600.0f, 600.0f}) {  // the net has shrunk past 600 to 100
        EXPECT_EQ(
            plot_testing::countColour(
                plot.graphics, plot_testing::ringPixels(plot.graphics, {6500, 3800}, radius), 9),
            0)
            << radius;
    }
}

TEST(Stereogram, HomeAndTheCoordinateKeysKeepOrRestoreTheNet) {
    struct Case {
        const char* keys;
        const char* sameAs;
    };
    // Each pair of scripts must end in the same picture. Home undoes every move and zoom; g gives
    // the same result before or after moving the net; and a Home that closes the help is then read
    // by the plot, which undoes the {Up}.
    const Case cases[] = {
        {"{PgUp}{Left}{Down}{PgDn}{PgDn}{Home}{Snap}", "{Snap}"},
        {"{Left}{PgDn}g{Snap}", "g{Left}{PgDn}{Snap}"},  // the net stays where it is
        {"{Up}?{Home}{Snap}", "{Snap}"},
    };
    for (const Case& c : cases) {
        PlotSession plot(c.keys), same(c.sameAs);
        useSteps(plot.state, FOUR_STEPS);
        useSteps(same.state, FOUR_STEPS);
        plot.run(plots::showStereogram);
        same.run(plots::showStereogram);
        ASSERT_EQ(plot.snaps.size(), 1u) << c.keys;
        ASSERT_EQ(same.snaps.size(), 1u) << c.keys;
        EXPECT_TRUE(plot.snaps[0].pixels == same.snaps[0].pixels) << c.keys;
        EXPECT_EQ(plot.snaps[0].rows, same.snaps[0].rows) << c.keys;
    }
    // The counterpart to the comparisons above: a moved net must give different pixels, or equal
    // pictures would prove nothing.
    PlotSession moved("{Left}g{Snap}"), unmoved("g{Snap}");
    useSteps(moved.state, FOUR_STEPS);
    useSteps(unmoved.state, FOUR_STEPS);
    moved.run(plots::showStereogram);
    unmoved.run(plots::showStereogram);
    EXPECT_FALSE(moved.snaps[0].pixels == unmoved.snaps[0].pixels);
}

// No steps are set, so the specimen has no lines. The plot must report this, wait for a key and
// return with menuKey set to M instead of drawing an empty net.
TEST(Stereogram, ASpecimenWithoutLinesIsReportedOnTheTextScreen) {
    PlotSession plot("{Enter}");
    plot.state.menuKey = "S";
    EXPECT_TRUE(plot.run(plots::showStereogram));
    EXPECT_EQ(plot.graphics.mode(), ScreenMode::Text);
    EXPECT_EQ(plot.state.menuKey, "M");
    // Read through session.row(), the text screen's rows; plot.row() would read those of the
    // graphics screen.
    EXPECT_EQ(plot.session.row(5), "              В данном файле нет ни одной строки");
    EXPECT_EQ(plot.session.row(6), "    Для возвращения в программу нажмите любую клавишу...");
}

}  // namespace

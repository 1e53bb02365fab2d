// What the analysis keys add to the pictures: the fitted line across both projections of the
// diagram, the fit's direction or great circle on the net, the equal-area net, and the rows of
// the fit and the MDF under them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plots/plot_probe.h"
#include "plots/stereogram.h"
#include "plots/zijderveld_diagram.h"

namespace {

using platform::DosColour;
using platform::PixelPoint;
using platform::WindowPoint;
using plot_testing::PlotSession;

constexpr float UNIT = 1e-9f;   // A·m²
constexpr int FIT_LINE = 11;    // light cyan
constexpr int FIT_ON_NET = 14;  // yellow

// Steps exactly on the line (4, 1, 3) + t (-1, 1, -1), north, east and down; with the default
// header every co-ordinate system gives these components. In projection 1 the horizontal
// projection (east, north) lies on north = 5 - east, the vertical one (east, -down) on
// -down = east - 4: neither passes through the origin.
void useStepsOnALine(shell::ProgramState& state) {
    const specimens::SpecimenHeader header{"4D", "", 0, 0, -90, 0, 8.0e-6f};
    state.specimen.header = header;
    state.specimen.lines = {
        plot_testing::measuredLine(header, "NRM", 4 * UNIT, 1 * UNIT, 3 * UNIT),
        plot_testing::measuredLine(header, "T200", 3 * UNIT, 2 * UNIT, 2 * UNIT),
        plot_testing::measuredLine(header, "T400", 2 * UNIT, 3 * UNIT, 1 * UNIT),
    };
}

WindowPoint windowPoint(const plots::PlotView& view, float x, float y) {
    return {view.originX + x * UNIT * view.scale, view.originY + y * UNIT * view.scale};
}

// Whether the colour lies within one pixel of the point.
bool near(const PlotSession& plot, WindowPoint point, int colour) {
    const PixelPoint centre = plot.graphics.toPixel(point);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const PixelPoint p{centre.x + dx, centre.y + dy};
            const bool onScreen = p.x >= 0 && p.x < platform::GraphicsScreen::WIDTH && p.y >= 0 &&
                                  p.y < platform::GraphicsScreen::HEIGHT;
            if (onScreen && plot.graphics.pixel(p) == colour) {
                return true;
            }
        }
    }
    return false;
}

// In the diagram's viewport, above the rows of text.
int countInPicture(const PlotSession& plot, int colour) {
    const platform::PixelRect picture = plots::DIAGRAM_VIEWPORT;
    int count = 0;
    for (int y = picture.top; y <= picture.bottom; ++y) {
        for (int x = picture.left; x <= picture.right; ++x) {
            count += plot.graphics.pixel({x, y}) == colour;
        }
    }
    return count;
}

TEST(FitDrawing, TheFreeLineCrossesBothProjectionsThroughTheCentreOfMass) {
    PlotSession plot("l");
    useStepsOnALine(plot.state);
    EXPECT_FALSE(plot.run(plots::showZijderveldDiagram));
    const plots::Diagram diagram = plots::openDiagram(plot.state);
    // Beyond the data (east 1 to 3) on both sides, where no projection's own line runs.
    for (const float east : {0.75f, 5.0f}) {
        EXPECT_TRUE(near(plot, windowPoint(diagram.view, east, 5 - east), FIT_LINE))
            << "horizontal at east " << east;
        EXPECT_TRUE(near(plot, windowPoint(diagram.view, east, east - 4), FIT_LINE))
            << "vertical at east " << east;
    }
}

TEST(FitDrawing, TheAnchoredLinePassesThroughTheOrigin) {
    struct Case {
        const char* keys;
        int atOrigin;
    };
    const Case cases[] = {{"a", FIT_LINE}, {"l", 14}};  // the free one leaves the axes yellow
    for (const Case& c : cases) {
        PlotSession plot(c.keys);
        useStepsOnALine(plot.state);
        plot.run(plots::showZijderveldDiagram);
        const plots::PlotView& view = plots::openDiagram(plot.state).view;
        const WindowPoint origin{static_cast<float>(view.originX),
                                 static_cast<float>(view.originY)};
        EXPECT_EQ(plot.graphics.pixel(plot.graphics.toPixel(origin)), c.atOrigin) << c.keys;
    }
}

TEST(FitDrawing, APlaneOrTooFewStepsDrawNoLineInTheDiagram) {
    for (const char* keys : {"p", "..[", ""}) {
        PlotSession plot(keys);
        useStepsOnALine(plot.state);
        plot.run(plots::showZijderveldDiagram);
        EXPECT_EQ(countInPicture(plot, FIT_LINE), 0) << keys;
    }
}

TEST(FitDrawing, TheRowsOfTheFitUnderTheDiagram) {
    struct Case {
        const char* keys;
        const char* stepColours;  // of "NRM 200 400 "
        const char* fitRow;
    };
    const Case cases[] = {
        // (1, -1, 1) / sqrt 3, pointing back to the first step; DANG from (3, 2, 2)
        {".", "eeeebbbbeeee", "Прямая NRM-T400  n= 3  D=315.0  I= 35.3  MAD= 0.0  DANG=65.2"},
        {".-.", "eeee4444bbbb", "Прямая NRM-T400  n= 2  МАЛО ТОЧЕК !!!"},
        {"a>>[", "ffffffffbbbb", "Прямая через 0 T400-T400  n= 1  МАЛО ТОЧЕК !!!"},
    };
    for (const Case& c : cases) {
        PlotSession plot(c.keys);
        useStepsOnALine(plot.state);
        plot.run(plots::showZijderveldDiagram);
        EXPECT_EQ(plot.row(28), "NRM 200 400") << c.keys;
        EXPECT_EQ(plot.colours(28), std::string(c.stepColours).substr(0, 11)) << c.keys;
        EXPECT_EQ(plot.row(30), c.fitRow) << c.keys;
    }
}

TEST(FitDrawing, TheNumbersOfTheFitRowFitTheirFields) {
    const specimens::SpecimenHeader header{"4D", "", 0, 0, -90, 0, 8.0e-6f};
    struct Case {
        std::vector<std::vector<float>> steps;  // north, east, down in UNIT
        const char* fitRow;
    };
    const Case cases[] = {
        // Growing along north: the line points back south, away from its centre of mass.
        {{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}},
         "Прямая NRM-T400  n= 3  D=180.0  I=  0.0  MAD= 0.0  DANG=180.0"},
        // Up by 0.0057 degrees: no minus before the rounded zero.
        {{{3, 0, -3e-4f}, {2, 0, -2e-4f}, {1, 0, -1e-4f}},
         "Прямая NRM-T400  n= 3  D=  0.0  I=  0.0  MAD= 0.0  DANG= 0.0"},
    };
    for (const Case& c : cases) {
        PlotSession plot("l");
        plot.state.specimen.header = header;
        const char* labels[] = {"NRM", "T200", "T400"};
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            plot.state.specimen.lines.push_back(
                plot_testing::measuredLine(header, labels[i], c.steps[i][0] * UNIT,
                                           c.steps[i][1] * UNIT, c.steps[i][2] * UNIT));
        }
        plot.run(plots::showZijderveldDiagram);
        EXPECT_EQ(plot.row(30), c.fitRow);
    }
}

// Steps on the plane whose pole is 90 / 45: (3, 0, 0), (2, -1, 1), (1, -1.5, 1.5), (0, -1, 1).
void useStepsOnAPlane(shell::ProgramState& state) {
    const specimens::SpecimenHeader header{"5E", "", 0, 0, -90, 0, 8.0e-6f};
    state.specimen.header = header;
    state.specimen.lines = {
        plot_testing::measuredLine(header, "NRM", 3 * UNIT, 0, 0),
        plot_testing::measuredLine(header, "M10", 2 * UNIT, -1 * UNIT, 1 * UNIT),
        plot_testing::measuredLine(header, "M20", 1 * UNIT, -1.5f * UNIT, 1.5f * UNIT),
        plot_testing::measuredLine(header, "M40", 0, -1 * UNIT, 1 * UNIT),
    };
}

// Where a direction lies on the net of centre (6500, 3800) and radius 2600.
WindowPoint onNet(double declination, double inclination, bool equalArea = false) {
    const double i = std::fabs(inclination) * measure::RAD_PER_DEG;
    const double d = declination * measure::RAD_PER_DEG;
    const double t = equalArea ? std::sqrt(1 - std::sin(i)) : std::tan(M_PI / 4 - i / 2);
    return {static_cast<float>(6500 + 2600 * t * std::sin(d)),
            static_cast<float>(3800 + 2600 * t * std::cos(d))};
}

TEST(FitDrawing, ThePlanesGreatCircleIsSolidBelowAndDashedAbove) {
    for (const bool equalArea : {false, true}) {
        PlotSession plot(equalArea ? "pn" : "p");
        useStepsOnAPlane(plot.state);
        plot.run(plots::showStereogram);
        EXPECT_EQ(plot.row(30), "Плоскость (полюс) NRM-M40  n= 4  D= 90.0  I= 45.0  MAD= 0.0");
        // The great circle's directions (cos t, -sin t sin 45, sin t sin 45) for t from 0 to
        // 180 lie below, west of the centre; the steps lie at t from 0 to 90 and their markers
        // cover it there.
        for (int degrees = 100; degrees <= 170; degrees += 5) {
            const double t = degrees * measure::RAD_PER_DEG;
            const double inclination =
                std::asin(std::sin(t) * std::sqrt(0.5)) / measure::RAD_PER_DEG;
            const double declination =
                std::atan2(-std::sin(t) * std::sqrt(0.5), std::cos(t)) / measure::RAD_PER_DEG;
            EXPECT_TRUE(near(plot, onNet(declination, inclination, equalArea), FIT_ON_NET))
                << equalArea << " " << degrees;
        }
        // The upper half, its mirror image east of the centre, dashed: about half as many
        // pixels.
        const PixelPoint centre = plot.graphics.toPixel(onNet(0, 90));
        int west = 0, east = 0;
        for (int y = centre.y - 170; y <= centre.y + 170; ++y) {
            for (int x = centre.x - 170; x <= centre.x + 170; ++x) {
                if (plot.graphics.pixel({x, y}) == FIT_ON_NET) {
                    (x < centre.x ? west : east) += 1;
                }
            }
        }
        EXPECT_GT(east, west / 4) << equalArea;
        EXPECT_LT(east, west * 3 / 4) << equalArea;
    }
}

TEST(FitDrawing, ALinesDirectionIsMarkedOnTheNetAndMovesWithTheNet) {
    for (const bool equalArea : {false, true}) {
        PlotSession plot(equalArea ? "ln" : "l");
        useStepsOnALine(plot.state);
        plot.run(plots::showStereogram);
        // (1, -1, 1) / sqrt 3: 315 / 35.26, a yellow disc in a yellow ring.
        const WindowPoint at = onNet(315, 35.26, equalArea);
        EXPECT_EQ(plot.graphics.pixel(plot.graphics.toPixel(at)), FIT_ON_NET) << equalArea;
        EXPECT_EQ(plot.graphics.pixel(plot.graphics.toPixel({at.x + 75, at.y})), 0) << equalArea;
        EXPECT_TRUE(near(plot, {at.x + 110, at.y}, FIT_ON_NET)) << equalArea;
        EXPECT_EQ(plot.row(2), equalArea ? "Равноплощадная" : "Равноугольная") << equalArea;
    }
}

TEST(FitDrawing, TheEqualAreaNetMovesTheDirectionsAndTheTicks) {
    PlotSession plot("n");
    plot.state.specimen.header.name = "6F";
    plot.state.specimen.lines = {plot_testing::directionLine("NRM", 0, 30, 1e-3f)};
    plot.run(plots::showStereogram);
    // 0 / 30 at sqrt(1/2) of the radius, no longer at tan 30 degrees.
    EXPECT_EQ(plot.graphics.pixel(plot.graphics.toPixel(onNet(0, 30, true))), 9);
    EXPECT_NE(plot.graphics.pixel(plot.graphics.toPixel(onNet(0, 30))), 9);
    // The tick of 60 degrees on the east half-diameter.
    EXPECT_TRUE(near(plot, {onNet(90, 60, true).x + 15, 3800}, 10));
    EXPECT_EQ(plot.row(2), "Равноплощадная");
    EXPECT_EQ(plot.row(30), "");  // no fit asked for
}

TEST(FitDrawing, TheMdfBesideTheDecayCurve) {
    struct Case {
        std::vector<const char*> labels;
        std::vector<float> intensities;
        const char* row;
    };
    const Case cases[] = {
        // half of 8 lies between 6 at T300 and 2 at T400: 300 + 100 (6 - 4) / (6 - 2)
        {{"NRM", "T300", "T400"}, {8, 6, 2}, "MDF=350°C"},
        {{"NRM", "M10", "M20"}, {8, 4, 1}, "MDF= 10mT"},
        {{"NRM", "M10", "M20"}, {8, 7, 5}, "MDF -"},  // never at half
    };
    for (const Case& c : cases) {
        PlotSession plot("l");
        plot.state.specimen.header.name = "7G";
        for (std::size_t i = 0; i < c.labels.size(); ++i) {
            plot.state.specimen.lines.push_back(
                plot_testing::directionLine(c.labels[i], 0, 30, c.intensities[i] * 1e-3f));
            plot.state.specimen.lines.back().Xc *= c.intensities[i];
            plot.state.specimen.lines.back().Yc *= c.intensities[i];
            plot.state.specimen.lines.back().Zc *= c.intensities[i];
        }
        plot.run(plots::showStereogram);
        EXPECT_EQ(plot.row(15), c.row) << c.row;
    }
}

// T100 to T690 in steps of 10, shrinking along 0 / 30. The step line holds T100 to T280 on its
// first row and 290 to 480 on its second.
void useSixtySteps(shell::ProgramState& state) {
    state.specimen.header.name = "8H";
    for (int step = 0; step < 60; ++step) {
        const float share = static_cast<float>(60 - step) / 60;
        specimens::MeasurementLine line = plot_testing::directionLine(
            "T" + std::to_string(100 + 10 * step), 0, 30, share * 1e-3f);
        line.Xc *= share;
        line.Yc *= share;
        line.Zc *= share;
        state.specimen.lines.push_back(line);
    }
}

TEST(FitDrawing, ALongStepLineLeavesTheLastRowToTheFit) {
    PlotSession plot("l");
    useSixtySteps(plot.state);
    plot.run(plots::showZijderveldDiagram);
    EXPECT_TRUE(plot.row(28).starts_with("T100 110 120 ")) << plot.row(28);
    EXPECT_FALSE(plot.row(29).empty());
    // Nothing of the step line under the fit's row.
    EXPECT_EQ(plot.row(30), "Прямая T100-T690  n=60  D=  0.0  I= 30.0  MAD= 0.0  DANG= 0.0");
}

TEST(FitDrawing, TheStepLineAlwaysShowsTheCursorAndTheKeepRowHidesNoStep) {
    // Cursor on T550 (line 46), beyond both rows of the step line; k keeps the fit, and its row
    // leaves the step line one row; [ then takes T550, in sight, as the first step.
    const std::string toT550(45, '.');
    struct Case {
        std::string keys;
        const char* row28;
        const char* row29;
        int cursorColumn;  // of the label on row 28 in light cyan
    };
    const Case cases[] = {
        {"l" + toT550,
         "... 490 500 510 520 530 540 550 560 570 580 590 600 610 620 630 640 650 660 670",
         "680 690", 29},
        {"l" + toT550 + "k",
         "... 480 490 500 510 520 530 540 550 560 570 580 590 600 610 620 630 640 650 660",
         "Сохранено как ChRM в C:\\interpretations.csv", 33},
        {"l" + toT550 + "k[",
         "... 490 500 510 520 530 540 550 560 570 580 590 600 610 620 630 640 650 660 670",
         "680 690", 29},
        {"l" + toT550 + std::string(27, ','),  // back to T280, on the first row again
         "T100 110 120 130 140 150 160 170 180 190 200 210 220 230 240 250 260 270 280", "", 74},
    };
    for (const Case& c : cases) {
        PlotSession plot(c.keys);
        useSixtySteps(plot.state);
        plot.state.workDrive = "C:";
        plot.state.workPath = "\\";
        plot.run(plots::showZijderveldDiagram);
        EXPECT_EQ(plot.row(28), c.row28) << c.keys;
        EXPECT_TRUE(plot.row(29).starts_with(c.row29)) << c.keys << "\n" << plot.row(29);
        EXPECT_EQ(plot.colours(28).substr(c.cursorColumn - 1, 3), "bbb") << c.keys;
        EXPECT_EQ(plot.colours(28).substr(0, 4), c.row28[0] == '.' ? "ffff" : "eeee") << c.keys;
    }
    PlotSession taken("l" + toT550 + "k[");
    useSixtySteps(taken.state);
    taken.state.workDrive = "C:";
    taken.state.workPath = "\\";
    taken.run(plots::showZijderveldDiagram);
    EXPECT_EQ(taken.state.fitChoice.first, 45);
    EXPECT_TRUE(taken.row(30).starts_with("Прямая T550-T690  n=15")) << taken.row(30);
}

}  // namespace

// The figures' geometry where a wrong sign or projection would show: a step's place in the
// Zijderveld diagram's projections and on the net, filled below and open above; the words a
// figure must carry and where they may not go; the fold test's curves and bounds at their
// untilting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <vector>

#include "analysis/step_vectors.h"
#include "exchange/figure_placement.h"
#include "exchange/publication_plots.h"

namespace {

using exchange::Figure;
using exchange::MarkShape;

specimens::Specimen specimenOf(std::vector<specimens::MeasurementLine> lines) {
    specimens::Specimen specimen;
    specimen.header = {"1A", "", 0, 0, 270, 0, 8.0e-6f};
    specimen.lines = std::move(lines);
    return specimen;
}

// One step straight along the vector, in specimen co-ordinates.
specimens::Specimen oneStep(float x, float y, float z) {
    return specimenOf(
        {{"NRM", 1e-6f, 0, 0, 0, 0, 0, 0, 0, 0, ""}, {"T100", x, y, z, 0, 0, 0, 0, 0, 0, ""}});
}

// Off the line first, then three steps along one line toward the origin.
specimens::Specimen decayingAlongALine() {
    return specimenOf({{"NRM", 6e-6f, 1e-6f, 4e-6f, 0, 0, 0, 0, 0, 0, ""},
                       {"T100", 4e-6f, 2e-6f, 2e-6f, 0, 0, 0, 0, 0, 0, ""},
                       {"T200", 3e-6f, 1.5e-6f, 1.5e-6f, 0, 0, 0, 0, 0, 0, ""},
                       {"T300", 2e-6f, 1e-6f, 1e-6f, 0, 0, 0, 0, 0, 0, ""}});
}

bool hasText(const Figure& figure, const std::string& text) {
    return std::any_of(figure.texts.begin(), figure.texts.end(),
                       [&](const exchange::FigureText& t) { return t.text == text; });
}

exchange::DrawnFit fitOver(const specimens::Specimen& specimen, std::vector<std::size_t> steps,
                           analysis::FitKind kind) {
    const auto all = analysis::stepVectors(specimen, specimens::CoordinateSystem::Specimen);
    std::vector<analysis::Vec3> fitted;
    for (std::size_t i : steps) {
        fitted.push_back(all[i]);
    }
    return {*analysis::fitSteps(fitted, kind), "fit", std::move(steps)};
}

TEST(PublicationPlots, ZijderveldProjectionsAreNumberedAsOnTheScreen) {
    // The step lies north, west and up. The horizontal plane is east against north in every
    // projection: left of and above the origin. The vertical plane 1 east against up, 2 east
    // against down, 3 north against up with up to the right, 4 north against down.
    struct Case {
        int projection;
        bool verticalRight, verticalAbove;
    };
    const Case cases[] = {{1, false, true}, {2, false, false}, {3, true, true}, {4, false, true}};
    for (const Case& c : cases) {
        const Figure figure = exchange::zijderveldFigure(
            oneStep(2e-6f, -1e-6f, -1e-6f), specimens::CoordinateSystem::Specimen, c.projection,
            std::nullopt, exchange::StepLabels::None);
        ASSERT_EQ(figure.marks.size(), 4u);  // two steps, each in both projections
        const double originX = figure.paths[1].points[0].x, originY = figure.paths[0].points[0].y;
        const auto& horizontal = figure.marks[1];
        const auto& vertical = figure.marks[3];
        EXPECT_EQ(horizontal.shape, MarkShape::FilledCircle);
        EXPECT_EQ(vertical.shape, MarkShape::OpenCircle);
        EXPECT_LT(horizontal.at.x, originX - 1) << c.projection;
        EXPECT_LT(horizontal.at.y, originY - 1) << c.projection;
        EXPECT_EQ(vertical.at.x > originX + 1, c.verticalRight) << c.projection;
        EXPECT_EQ(vertical.at.y < originY - 1, c.verticalAbove) << c.projection;
        // The axis ends are named: the numbers are magnitudes.
        for (const auto& text : figure.texts) {
            EXPECT_NE(text.text.front(), '-') << c.projection << " " << text.text;
        }
    }
}

TEST(PublicationPlots, StepLabelsAreTheOnesAskedForAndCoverNoMarker) {
    struct Case {
        exchange::StepLabels labels;
        std::vector<std::string> named, unnamed;
    };
    const Case cases[] = {
        {exchange::StepLabels::None, {}, {"NRM", "T100", "T200", "T300"}},
        {exchange::StepLabels::Ends, {"NRM", "T300"}, {"T100", "T200"}},
        {exchange::StepLabels::All, {"NRM", "T100", "T200", "T300"}, {}},
    };
    for (const Case& c : cases) {
        const Figure figure = exchange::zijderveldFigure(
            decayingAlongALine(), specimens::CoordinateSystem::Specimen, 1, std::nullopt, c.labels);
        for (const std::string& label : c.named) {
            EXPECT_TRUE(hasText(figure, label)) << label;
        }
        for (const std::string& label : c.unnamed) {
            EXPECT_FALSE(hasText(figure, label)) << label;
        }
        for (const auto& text : figure.texts) {
            const exchange::FigureBox box = exchange::textBox(text);
            for (const auto& mark : figure.marks) {
                const bool inside = mark.at.x > box.left - mark.sizePt / 2 &&
                                    mark.at.x < box.right + mark.sizePt / 2 &&
                                    mark.at.y > box.top - mark.sizePt / 2 &&
                                    mark.at.y < box.bottom + mark.sizePt / 2;
                EXPECT_FALSE(inside) << text.text;
            }
        }
    }
}

TEST(PublicationPlots, ANarrowAxisOfTheDiagramIsNumberedTwice) {
    // Steps far east, a little north and down: the ordinate is a tenth of the abscissa.
    const Figure figure = exchange::zijderveldFigure(
        specimenOf({{"NRM", 0.3e-6f, 6e-6f, 0.2e-6f, 0, 0, 0, 0, 0, 0, ""},
                    {"T100", 0.2e-6f, 4e-6f, 0.1e-6f, 0, 0, 0, 0, 0, 0, ""},
                    {"T200", 0.1e-6f, 2e-6f, 0.05e-6f, 0, 0, 0, 0, 0, 0, ""}}),
        specimens::CoordinateSystem::Specimen, 1, std::nullopt, exchange::StepLabels::None);
    const double originX = figure.paths[1].points[0].x, originY = figure.paths[0].points[0].y;
    int abscissa = 0, ordinate = 0;
    for (const auto& text : figure.texts) {
        if (!std::regex_match(text.text, std::regex("[0-9.]+( m?A/m)?"))) {
            continue;
        }
        const exchange::FigureBox box = exchange::textBox(text);
        const double x = (box.left + box.right) / 2, y = (box.top + box.bottom) / 2;
        abscissa += std::fabs(y - originY) < 10 ? 1 : 0;
        ordinate += std::fabs(y - originY) >= 10 && std::fabs(x - originX) < 20 ? 1 : 0;
    }
    EXPECT_GE(abscissa, 2);
    EXPECT_GE(ordinate, 2);
}

TEST(PublicationPlots, ADiagramNarrowerThanTheColumnStandsInItsMiddle) {
    // Steps far north and down, a little west: the diagram is tall and narrow.
    const Figure figure = exchange::zijderveldFigure(
        specimenOf({{"NRM", 6e-6f, -0.3e-6f, 6e-6f, 0, 0, 0, 0, 0, 0, ""},
                    {"T100", 4e-6f, -0.2e-6f, 4e-6f, 0, 0, 0, 0, 0, 0, ""},
                    {"T200", 2e-6f, -0.1e-6f, 2e-6f, 0, 0, 0, 0, 0, 0, ""}}),
        specimens::CoordinateSystem::Specimen, 1, std::nullopt, exchange::StepLabels::None);
    const auto& abscissa = figure.paths[0].points;
    const double from = std::min(abscissa.front().x, abscissa.back().x);
    const double to = std::max(abscissa.front().x, abscissa.back().x);
    ASSERT_LT(to - from, figure.widthPt / 2);
    EXPECT_NEAR((from + to) / 2, figure.widthPt / 2, 10);
}

TEST(PublicationPlots, AFittedLineSpansItsStepsAndTheyAreRinged) {
    // Fitted over T100 to T300: a free line from T100's place to T300's, never out to NRM;
    // an anchored line from the origin to T100's place.
    const specimens::Specimen specimen = decayingAlongALine();
    for (const auto kind : {analysis::FitKind::Line, analysis::FitKind::AnchoredLine}) {
        const Figure figure = exchange::zijderveldFigure(
            specimen, specimens::CoordinateSystem::Specimen, 1, fitOver(specimen, {1, 2, 3}, kind),
            exchange::StepLabels::None);
        const auto dashed = std::find_if(figure.paths.begin(), figure.paths.end(),
                                         [](const auto& p) { return p.dashed; });
        ASSERT_NE(dashed, figure.paths.end());
        const auto& horizontal = figure.marks;  // the horizontal plane's markers come first
        const double originX = figure.paths[1].points[0].x;
        const double from = kind == analysis::FitKind::Line ? horizontal[3].at.x : originX;
        EXPECT_NEAR(dashed->points.front().x, from, 1e-6);
        EXPECT_NEAR(dashed->points.back().x, horizontal[1].at.x, 1e-6);
        EXPECT_EQ(std::count_if(figure.marks.begin(), figure.marks.end(),
                                [](const auto& m) { return m.shape == MarkShape::Ring; }),
                  6);
    }
}

TEST(PublicationPlots, TheNetFillsEveryMarkerOnTheLowerHemisphereOnly) {
    // The first step lies north and horizontal: at the top of the rim.
    struct Case {
        float x, y, z;
        bool filled;
        bool right;  // of the first step on the page
    };
    const Case cases[] = {
        {0, 1e-6f, 1e-7f, true, true},     // east, just down: near the rim's right end
        {1e-6f, 0, -5e-7f, false, false},  // north and up: inside the rim below the first
    };
    for (const Case& c : cases) {
        // A fit along the second step: its star lies on the step's place.
        analysis::Fit along;
        along.direction = *analysis::directionOf({c.x, c.y, c.z});
        const Figure figure = exchange::stepNetFigure(
            oneStep(c.x, c.y, c.z), specimens::CoordinateSystem::Specimen,
            analysis::NetProjection::EqualArea, exchange::DrawnFit{along, "fit", {1}});
        ASSERT_EQ(figure.marks.size(), 3u);
        const exchange::FigurePoint north = figure.marks[0].at;
        const exchange::FigureMark& mark = figure.marks[1];
        EXPECT_EQ(mark.shape == MarkShape::FilledCircle, c.filled);
        EXPECT_EQ(figure.marks[2].shape, c.filled ? MarkShape::Star : MarkShape::OpenStar);
        EXPECT_NEAR(north.x, figure.widthPt / 2, 1e-9);
        EXPECT_EQ(mark.at.x > north.x + 1, c.right);
        EXPECT_GT(mark.at.y, north.y + 1);
        for (const char* cardinal : {"N", "E", "S", "W"}) {
            EXPECT_TRUE(hasText(figure, cardinal)) << cardinal;
        }
    }
}

TEST(PublicationPlots, TheDecayNamesItsAxisAndMedianByTheCleaning) {
    struct Case {
        const char* first;
        const char* second;
        const char* axis;
        const char* median;
    };
    const Case cases[] = {{"T100", "T200", "Temperature (°C)", "MDT 150 °C"},
                          {"M010", "M020", "Peak field (mT)", "MDF 15 mT"}};
    for (const Case& c : cases) {
        const Figure figure =
            exchange::decayFigure(specimenOf({{c.first, 4e-6f, 0, 0, 0, 0, 0, 0, 0, 0, ""},
                                              {c.second, 0, 0, 0, 0, 0, 0, 0, 0, 0, ""}}));
        EXPECT_TRUE(hasText(figure, c.axis)) << c.axis;
        EXPECT_TRUE(hasText(figure, c.median)) << c.median;
        EXPECT_TRUE(hasText(figure, "M/Mmax"));
    }
}

TEST(PublicationPlots, TheSiteNetCountsItsLinesAndPlanes) {
    const exchange::SiteDirection directions[] = {
        {{80, 30}, false}, {{85, 35}, false}, {{0, 10}, true}};
    const Figure figure = exchange::siteNetFigure("site 12, ChRM", directions, std::nullopt,
                                                  analysis::NetProjection::EqualArea,
                                                  specimens::CoordinateSystem::Geographic);
    EXPECT_TRUE(hasText(figure, "site 12, ChRM"));
    EXPECT_TRUE(hasText(figure, "n 3 (2 lines, 1 plane)"));
    EXPECT_TRUE(hasText(figure, "geographic co-ordinates"));
}

TEST(PublicationPlots, TheFoldTestDrawsItsCurvesAndBoundsAtTheirUntilting) {
    // t1 peaking at 50 %, two pseudo-samples' curves, five best untiltings from 40 to 60 %.
    analysis::FoldTest test;
    test.n = 5;
    for (int percent = analysis::UNTILTING_FIRST_PERCENT;
         percent <= analysis::UNTILTING_LAST_PERCENT; ++percent) {
        test.t1.push_back(0.9 - 1e-5 * (percent - 50) * (percent - 50));
    }
    test.sampleCurves = {test.t1, test.t1};
    test.bootstrapBest = {40, 45, 50, 55, 60};
    test.lowPercent = 40;
    test.highPercent = 60;
    const exchange::Figure figure = exchange::foldTestFigure("fold", test);
    // The axes' corner lies at -10 % and t1 0; their right end at 120 %.
    const exchange::FigurePath& axes = figure.paths.front();
    ASSERT_EQ(axes.points.size(), 3u);
    const double x0 = axes.points[1].x, span = axes.points[2].x - x0;
    const double y0 = axes.points[1].y, height = axes.points[1].y - axes.points[0].y;
    const auto xOf = [&](double percent) { return x0 + (percent + 10) / 130 * span; };
    std::vector<double> bounds;
    int curves = 0;
    for (const exchange::FigurePath& path : figure.paths) {
        if (path.dashed) {
            ASSERT_EQ(path.points.size(), 2u);
            EXPECT_DOUBLE_EQ(path.points[0].x, path.points[1].x);
            bounds.push_back(path.points[0].x);
        }
        if (path.points.size() == std::size_t{analysis::UNTILTING_STEPS}) {
            ++curves;
            const auto highest =
                std::min_element(path.points.begin(), path.points.end(),
                                 [](const exchange::FigurePoint& a,
                                    const exchange::FigurePoint& b) { return a.y < b.y; });
            EXPECT_NEAR(highest->x, xOf(50), 1e-9);
            EXPECT_NEAR(highest->y, y0 - 0.9 * height, 1e-9);
        }
    }
    EXPECT_EQ(curves, 3);  // the data's and the two samples'
    ASSERT_EQ(bounds.size(), 2u);
    EXPECT_NEAR(bounds[0], xOf(40), 1e-9);
    EXPECT_NEAR(bounds[1], xOf(60), 1e-9);
    // The cumulative distribution rises a fifth at each best untilting and ends at 1.
    const exchange::FigurePath& cumulative = figure.paths[figure.paths.size() - 3];
    EXPECT_NEAR(cumulative.points[1].x, xOf(40), 1e-9);
    EXPECT_NEAR(cumulative.points[2].y, y0 - 0.2 * height, 1e-9);
    EXPECT_NEAR(cumulative.points.back().y, y0 - height, 1e-9);
}

// The two quantities of the one scale have an ordinate each, named over its top: t1 of the
// directions on the left, the cumulative fraction of the pseudo-samples on the right.
TEST(PublicationPlots, TheFoldTestNamesBothOrdinates) {
    analysis::FoldTest test;
    test.t1.assign(analysis::UNTILTING_STEPS, 0.5);
    const exchange::Figure figure = exchange::foldTestFigure("fold", test);
    const exchange::FigurePath& axes = figure.paths.front();
    const double top = axes.points[0].y, left = axes.points[1].x, right = axes.points[2].x;
    const auto named = [&](const char* name, double x) {
        return std::any_of(figure.texts.begin(), figure.texts.end(), [&](const auto& text) {
            const exchange::FigureBox box = exchange::textBox(text);
            return text.text == name && box.bottom < top && box.left <= x + 1 && box.right >= x - 1;
        });
    };
    EXPECT_TRUE(named("τ1", left));
    EXPECT_TRUE(named("cumulative fraction", right));
}

// Seen from above the south pole, 0 E is up the page and 90 E to the right; a pole of the
// other polarity is drawn as its antipode, open, and a site on the hemisphere not shown is
// not drawn.
TEST(PublicationPlots, APoleMapOfTheSouthernHemisphere) {
    const std::vector<analysis::GeographicPoint> vgps = {{-60, 0}, {60, 270}};
    const analysis::Palaeopole pole{{-70, 30}, 10, 50.0, 2, 1};
    const exchange::Figure figure = exchange::poleMapFigure("t", vgps, {45, 10}, pole);
    ASSERT_EQ(figure.marks.size(), 3u);  // the two VGPs and the pole; the site is in the north
    EXPECT_EQ(figure.marks[0].shape, exchange::MarkShape::FilledCircle);
    EXPECT_EQ(figure.marks[1].shape, exchange::MarkShape::OpenCircle);
    EXPECT_EQ(figure.marks[2].shape, exchange::MarkShape::Star);
    const double centreX = figure.widthPt / 2;
    const exchange::FigurePoint& first = figure.marks[0].at;
    const exchange::FigurePoint& turned = figure.marks[1].at;  // 60 S 90 E
    EXPECT_NEAR(first.x, centreX, 1e-9);
    EXPECT_LT(first.y, figure.marks[2].at.y);  // 0 E above the pole at 70 S
    // Both at 60 S: one straight above the centre, the other as far to its right.
    EXPECT_GT(turned.x, centreX);
    EXPECT_NEAR(turned.x - centreX, turned.y - first.y, 1e-9);
    EXPECT_TRUE(hasText(figure, "equal-area, south pole at the centre"));
}

}  // namespace

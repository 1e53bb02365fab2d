// A very long series drawn as what can be seen of it: one mark per dot of the finest rendering,
// a path without the strokes it would only draw again; a series of a few thousand steps whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "exchange/figure_thinning.h"
#include "exchange/publication_plots.h"

namespace {

constexpr double DOT_PT = 1 / exchange::FINEST_DOTS_PER_POINT;

// A thermal series of `count` steps decaying along one direction, each a little off the line.
specimens::Specimen longSeries(int count) {
    specimens::Specimen specimen;
    specimen.header = {"LONG", "", 0, 0, 270, 0, 8.0e-6f};
    for (int i = 0; i < count; ++i) {
        const float share = 1.0f - static_cast<float>(i) / static_cast<float>(count);
        specimen.lines.push_back({"T" + std::to_string(i % 700), share * 1.2e-5f,
                                  share * -3.4e-6f + 1e-9f * std::sin(static_cast<float>(i)),
                                  share * 8.9e-6f, 0, 0, 0, 0, 0, 0, ""});
    }
    return specimen;
}

TEST(FigureThinning, MarksOnOneDotAreDrawnOnce) {
    // Marks that go to and fro between two places within one dot, and a third place well
    // apart; the last of each dot is kept, in its place in the order.
    std::vector<exchange::FigureMark> marks;
    for (int i = 0; i < 3000; ++i) {
        marks.push_back({{10 + (i % 2) * DOT_PT / 4, 10}, exchange::MarkShape::FilledCircle, 3});
    }
    marks.push_back({{50, 50}, exchange::MarkShape::FilledCircle, 3});
    marks.push_back({{10, 10}, exchange::MarkShape::OpenCircle, 3});  // another shape stays
    const auto kept = exchange::thinnedMarks(marks);
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_DOUBLE_EQ(kept[0].at.x, marks[2999].at.x);
    EXPECT_DOUBLE_EQ(kept[1].at.x, 50);
    EXPECT_EQ(kept[2].shape, exchange::MarkShape::OpenCircle);

    marks.resize(exchange::THINNED_ABOVE_POINTS);
    EXPECT_EQ(exchange::thinnedMarks(marks).size(), marks.size());  // a short series whole
}

TEST(FigureThinning, APathDrawsEachStrokeOnce) {
    // To and fro between two dots 3000 times: one stroke; then on to a third dot, a run of its
    // own from the dot it left.
    std::vector<exchange::FigurePoint> points;
    for (int i = 0; i < 3000; ++i) {
        points.push_back({10 + (i % 2) * 5 * DOT_PT, 10});
    }
    points.push_back({30, 30});
    const auto runs = exchange::thinnedPath(points);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].size(), 2u);
    ASSERT_EQ(runs[1].size(), 2u);
    EXPECT_DOUBLE_EQ(runs[1][0].x, points[2999].x);
    EXPECT_DOUBLE_EQ(runs[1][1].x, 30);
}

TEST(FigureThinning, AFigureOfAHundredThousandStepsHoldsWhatCanBeSeen) {
    const auto figure = exchange::zijderveldFigure(
        longSeries(100000), specimens::CoordinateSystem::Specimen, 1, std::nullopt);
    // Both projections run along a line some hundred points long: a few hundred dots each.
    EXPECT_LT(figure.marks.size(), 3000u);
    std::size_t pathPoints = 0;
    for (const auto& path : figure.paths) {
        pathPoints += path.points.size();
    }
    EXPECT_LT(pathPoints, 6000u);
    const auto whole = exchange::zijderveldFigure(
        longSeries(1000), specimens::CoordinateSystem::Specimen, 1, std::nullopt);
    EXPECT_EQ(whole.marks.size(), 2000u);
}

TEST(FigureThinning, ASeriesTooLongToDrawWholeNamesItsEndsAlone) {
    const auto figure = exchange::zijderveldFigure(longSeries(exchange::THINNED_ABOVE_POINTS + 1),
                                                   specimens::CoordinateSystem::Specimen, 1,
                                                   std::nullopt, exchange::StepLabels::All);
    EXPECT_EQ(std::count_if(figure.texts.begin(), figure.texts.end(),
                            [](const auto& text) { return text.text[0] == 'T'; }),
              2);
}

}  // namespace

// The figures' geometry where a wrong sign or projection would show: a step's place in the
// Zijderveld diagram's projections and on the net, filled below and open above.
#include <gtest/gtest.h>

#include "exchange/publication_plots.h"

namespace {

// One step straight along the vector, in specimen co-ordinates.
specimens::Specimen oneStep(float x, float y, float z) {
    specimens::Specimen specimen;
    specimen.header = {"1A", "", 0, 0, 270, 0, 8.0e-6f};
    specimen.lines = {{"NRM", 1e-6f, 0, 0, 0, 0, 0, 0, 0, 0, ""},
                      {"T100", x, y, z, 0, 0, 0, 0, 0, 0, ""}};
    return specimen;
}

TEST(PublicationPlots, ZijderveldProjectionsPutEachComponentOnItsAxis) {
    // The second step points north-west and up: projection 1 (north right, west and up above)
    // puts both of its points right of and above the first step's, which lies north.
    const exchange::Figure figure = exchange::zijderveldFigure(
        oneStep(2e-6f, -1e-6f, -1e-6f), specimens::CoordinateSystem::Specimen, 1, std::nullopt);
    ASSERT_EQ(figure.marks.size(), 4u);  // two steps, each in both projections
    const auto& horizontalNrm = figure.marks[0].at;
    const auto& horizontalStep = figure.marks[1].at;
    const auto& verticalStep = figure.marks[3].at;
    EXPECT_EQ(figure.marks[0].shape, exchange::MarkShape::FilledCircle);
    EXPECT_EQ(figure.marks[2].shape, exchange::MarkShape::OpenCircle);
    EXPECT_GT(horizontalStep.x, horizontalNrm.x);
    EXPECT_LT(horizontalStep.y, horizontalNrm.y);  // west is up the page
    EXPECT_DOUBLE_EQ(verticalStep.x, horizontalStep.x);
    EXPECT_DOUBLE_EQ(verticalStep.y, horizontalStep.y);  // as far west as up
}

TEST(PublicationPlots, TheNetPlacesDirectionsAndFillsTheLowerHemisphere) {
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
        const exchange::Figure figure =
            exchange::stepNetFigure(oneStep(c.x, c.y, c.z), specimens::CoordinateSystem::Specimen,
                                    analysis::NetProjection::EqualArea, std::nullopt);
        ASSERT_EQ(figure.marks.size(), 2u);
        const exchange::FigurePoint north = figure.marks[0].at;
        const exchange::FigureMark& mark = figure.marks[1];
        EXPECT_EQ(mark.shape == exchange::MarkShape::FilledCircle, c.filled);
        EXPECT_NEAR(north.x, figure.widthPt / 2, 1e-9);
        EXPECT_EQ(mark.at.x > north.x + 1, c.right);
        EXPECT_GT(mark.at.y, north.y + 1);
    }
}

}  // namespace

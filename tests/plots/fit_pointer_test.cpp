// The mouse in both plots: a click on a step's marker, wherever the plot draws that step, acts
// as [ with the cursor on it, with Shift as ], a right click as -; the wheel moves the cursor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plots/decay_curve.h"
#include "plots/fit_choice.h"
#include "plots/plot_probe.h"
#include "plots/plot_screen.h"
#include "plots/step_hit.h"
#include "plots/stereogram.h"
#include "plots/zijderveld_diagram.h"

namespace {

using platform::PixelPoint;
using platform::WindowPoint;
using plot_testing::PlotSession;

constexpr float UNIT = 1e-9f;           // A·m²
constexpr int LOWER_MARKER_COLOUR = 9;  // light blue
constexpr int DECAY_POINT_COLOUR = 14;

void useSpreadSpecimen(shell::ProgramState& state) {
    state.specimen = plot_testing::spreadSpecimen();
}

struct Place {
    const char* what;
    std::vector<PixelPoint> pixels;  // per line
};

// Every place the diagram draws the lines: the points of both projections.
// The labels of the step line as the plot shows them, "NRM" and the temperatures, each at the
// middle of its first cell.
Place stepLine(void (*show)(platform::Platform&, shell::ProgramState&)) {
    PlotSession plot("");
    useSpreadSpecimen(plot.state);
    EXPECT_FALSE(plot.run(show));
    const int row = plot.state.textRows - 2;
    const std::string shown = plot.row(row);
    Place labels{"step line", {}};
    for (const char* label : {"NRM", "200", "400", "500", "550"}) {
        const auto column = static_cast<int>(shown.find(label));
        EXPECT_GE(column, 0) << label << " not in " << shown;
        labels.pixels.push_back({column * 8 + 4, (row - 1) * 16 + 8});
    }
    return labels;
}

std::vector<Place> diagramPlaces() {
    shell::ProgramState state;
    useSpreadSpecimen(state);
    return {{"diagram, horizontal projection", plot_testing::diagramPointPixels(state, false)},
            {"diagram, vertical projection", plot_testing::diagramPointPixels(state, true)},
            stepLine(plots::showZijderveldDiagram)};
}

// The net's markers where the stereogram drew them, and the decay curve's points.
std::vector<Place> stereogramPlaces() {
    PlotSession plot("");
    useSpreadSpecimen(plot.state);
    plots::Stereogram stereogram;
    plots::enterPlotScreen(plot.graphics, plots::STEREOGRAM_VIEWPORT);
    plots::redrawStereogram(plot.graphics, plot.state, stereogram);
    Place net{"net", {}};
    for (const WindowPoint& point : stereogram.netPoints) {
        net.pixels.push_back(plot_testing::markerPixel(plot.graphics, point, LOWER_MARKER_COLOUR));
    }
    Place decay{"decay curve", {}};
    const specimens::Specimen& specimen = plot.state.specimen;
    for (const WindowPoint& point : plots::decayPoints(specimen, plots::findDecayScale(specimen))) {
        decay.pixels.push_back(plot_testing::markerPixel(plot.graphics, point, DECAY_POINT_COLOUR));
    }
    return {net, decay, stepLine(plots::showStereogram)};
}

std::string pointer(const char* name, PixelPoint pixel) {
    return std::string("{") + name + " " + std::to_string(pixel.x) + " " + std::to_string(pixel.y) +
           "}";
}

TEST(FitPointer, AClickOnAStepWhereverItIsDrawnActsAsTheKeyWithTheCursorOnIt) {
    struct Plot {
        void (*show)(platform::Platform&, shell::ProgramState&);
        std::vector<Place> places;
    };
    const Plot plotsShown[] = {{plots::showZijderveldDiagram, diagramPlaces()},
                               {plots::showStereogram, stereogramPlaces()}};
    for (const Plot& shown : plotsShown) {
        for (const Place& place : shown.places) {
            // As the keys .[ .] ,- . would: the first step 1, the last 2, 1 left out, the
            // cursor on 2.
            const std::string script = pointer("Click", place.pixels[1]) +
                                       pointer("ShiftClick", place.pixels[2]) +
                                       pointer("RightClick", place.pixels[1]) + "{WheelDown}";
            PlotSession session(script);
            useSpreadSpecimen(session.state);
            EXPECT_FALSE(session.run(shown.show)) << place.what;
            ASSERT_TRUE(plots::fitChoiceShown(session.state)) << place.what;
            const shell::FitChoice& choice = session.state.fitChoice;
            EXPECT_EQ(choice.first, 1) << place.what;
            EXPECT_EQ(choice.last, 2) << place.what;
            EXPECT_EQ(plot_testing::excludedLines(choice), std::vector<int>{1}) << place.what;
            EXPECT_EQ(choice.cursor, 2) << place.what;
            // The fit row tells the steps the clicks chose.
            EXPECT_NE(session.row(30).find("T200-T400  n= 1"), std::string::npos)
                << place.what << ": " << session.row(30);
        }
    }
}

TEST(FitPointer, AClickOnNoStepDoesNothingAndTheKeysKeepActing) {
    for (const auto show : {plots::showZijderveldDiagram, plots::showStereogram}) {
        PlotSession nothing("{Click 1 1}{RightClick 639 0}{ShiftClick 300 470}");
        useSpreadSpecimen(nothing.state);
        EXPECT_FALSE(nothing.run(show));
        EXPECT_FALSE(plots::fitChoiceShown(nothing.state));

        PlotSession keys("{Click 1 1}..[{WheelUp}");
        useSpreadSpecimen(keys.state);
        EXPECT_FALSE(keys.run(show));
        EXPECT_EQ(keys.state.fitChoice.first, 2);
        EXPECT_EQ(keys.state.fitChoice.cursor, 1);
    }
}

TEST(FitPointer, TheSiteViewShowsNoStepsToClick) {
    const PixelPoint net = stereogramPlaces()[0].pixels[1];
    PlotSession session("m" + pointer("Click", net));
    useSpreadSpecimen(session.state);
    EXPECT_FALSE(session.run(plots::showStereogram));
    EXPECT_FALSE(plots::fitChoiceShown(session.state));
}

TEST(StepHit, TheNearestMarkerWithinTheReachOfTheClick) {
    // The diagram's viewport: window x 0 to 9150 on pixels 0 to 557, y 6800 to 0 on 0 to 414;
    // x 1643 is pixel 100, x 1807 pixel 110, y 3400 pixel 207.
    const plots::StepMarker markers[] = {{0, {1643, 3400}}, {1, {1807, 3400}}, {2, {9300, 3400}}};
    struct Case {
        const char* what;
        platform::PointerEvent pointer;
        std::optional<int> line;
    };
    const Case cases[] = {
        {"on a marker", {.x = 100, .y = 207}, 0},
        {"nearer the second", {.x = 106, .y = 207}, 1},
        {"as near to both: the first", {.x = 105, .y = 207}, 0},
        {"a few pixels off", {.x = 95, .y = 212}, 0},
        {"too far", {.x = 94, .y = 207}, std::nullopt},
        {"a terminal cell's reach", {.x = 90, .y = 197, .reachX = 5, .reachY = 5}, 0},
        {"a marker beyond the viewport is not drawn", {.x = 565, .y = 207}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plots::stepAt(markers, plots::DIAGRAM_VIEWPORT, c.pointer), c.line) << c.what;
    }
}

}  // namespace

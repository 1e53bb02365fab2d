// The mouse in both plots: a click on a step's marker, wherever the plot draws that step, acts
// as [ with the cursor on it, with Shift as ], a right click as -; the wheel moves the cursor.
#include <gtest/gtest.h>

#include <cmath>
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

constexpr float UNIT = 1e-9f;  // A·m²
constexpr int HORIZONTAL_COLOUR = 13;
constexpr int VERTICAL_COLOUR = 10;
constexpr int LOWER_MARKER_COLOUR = 9;  // light blue
constexpr int DECAY_POINT_COLOUR = 14;

// Four steps whose markers lie well apart in both projections, on the net (all below the
// horizontal plane) and on the decay curve.
void useFourSteps(shell::ProgramState& state) {
    const specimens::SpecimenHeader header{"4D", "", 0, 0, -90, 0, 8.0e-6f};
    state.specimen.header = header;
    state.specimen.lines = {
        plot_testing::measuredLine(header, "NRM", 4 * UNIT, 1 * UNIT, 3 * UNIT),
        plot_testing::measuredLine(header, "T200", 3 * UNIT, 2 * UNIT, 2 * UNIT),
        plot_testing::measuredLine(header, "T400", 2 * UNIT, 3 * UNIT, 1 * UNIT),
        plot_testing::measuredLine(header, "T500", 0.5f * UNIT, 1 * UNIT, 0.4f * UNIT),
    };
}

// The pixel of a point of the window, checked to show the marker's colour (within a pixel:
// the decay curve's rings are small).
PixelPoint markerPixel(const platform::GraphicsScreen& graphics, WindowPoint point, int colour) {
    const PixelPoint centre = graphics.toPixel(point);
    bool shown = false;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            shown = shown || graphics.pixel({centre.x + dx, centre.y + dy}) == colour;
        }
    }
    EXPECT_TRUE(shown) << "no marker of colour " << colour << " at " << centre.x << "," << centre.y;
    return centre;
}

struct Place {
    const char* what;
    std::vector<PixelPoint> pixels;  // per line
};

// Every place the diagram draws the lines: the points of both projections, each the origin
// plus the component times the scale, rounded down.
std::vector<Place> diagramPlaces() {
    PlotSession plot("");
    useFourSteps(plot.state);
    const plots::Diagram diagram = plots::openDiagram(plot.state);
    plots::enterPlotScreen(plot.graphics, plots::DIAGRAM_VIEWPORT);
    plots::redrawDiagram(plot.graphics, plot.state, diagram);
    const plots::PlotView& view = diagram.view;
    const auto at = [&](float x, float y, int colour) {
        return markerPixel(
            plot.graphics,
            {view.originX + std::floor(x * view.scale), view.originY + std::floor(y * view.scale)},
            colour);
    };
    Place horizontal{"diagram, horizontal projection", {}};
    Place vertical{"diagram, vertical projection", {}};
    for (std::size_t i = 0; i < plot.state.specimen.lines.size(); ++i) {
        horizontal.pixels.push_back(
            at(diagram.arrays.horizontalX[i], diagram.arrays.horizontalY[i], HORIZONTAL_COLOUR));
        vertical.pixels.push_back(
            at(diagram.arrays.verticalX[i], diagram.arrays.verticalY[i], VERTICAL_COLOUR));
    }
    return {horizontal, vertical};
}

// The net's markers where the stereogram drew them, and the decay curve's points.
std::vector<Place> stereogramPlaces() {
    PlotSession plot("");
    useFourSteps(plot.state);
    plots::Stereogram stereogram;
    plots::enterPlotScreen(plot.graphics, plots::STEREOGRAM_VIEWPORT);
    plots::redrawStereogram(plot.graphics, plot.state, stereogram);
    Place net{"net", {}};
    for (const WindowPoint& point : stereogram.netPoints) {
        net.pixels.push_back(markerPixel(plot.graphics, point, LOWER_MARKER_COLOUR));
    }
    Place decay{"decay curve", {}};
    const specimens::Specimen& specimen = plot.state.specimen;
    for (const WindowPoint& point : plots::decayPoints(specimen, plots::findDecayScale(specimen))) {
        decay.pixels.push_back(markerPixel(plot.graphics, point, DECAY_POINT_COLOUR));
    }
    return {net, decay};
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
            useFourSteps(session.state);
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
        useFourSteps(nothing.state);
        EXPECT_FALSE(nothing.run(show));
        EXPECT_FALSE(plots::fitChoiceShown(nothing.state));

        PlotSession keys("{Click 1 1}..[{WheelUp}");
        useFourSteps(keys.state);
        EXPECT_FALSE(keys.run(show));
        EXPECT_EQ(keys.state.fitChoice.first, 2);
        EXPECT_EQ(keys.state.fitChoice.cursor, 1);
    }
}

TEST(FitPointer, TheSiteViewShowsNoStepsToClick) {
    const PixelPoint net = stereogramPlaces()[0].pixels[1];
    PlotSession session("m" + pointer("Click", net));
    useFourSteps(session.state);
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

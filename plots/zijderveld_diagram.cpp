/*
 * Draws a specimen's vectors as two projections about one origin and answers the keys and clicks
 * on them. Data passes through fixed stages: openDiagram rotates the vectors,
 * selectCoordinateSystem copies one set into arrays.current, setProjection turns that into four
 * co-ordinate lists, and fitDiagram derives scale, axis extents, origin and home from the lists.
 * Each stage reads what the one before it wrote, so a change at one stage means running the later
 * ones again. Drawing and hit test both place points through projectedPoints, so a click is
 * compared with the places drawn.
 */
#include "plots/zijderveld_diagram.h"

#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "plots/diagram_fit.h"
#include "plots/fit_choice.h"
#include "plots/fit_text.h"
#include "plots/plot_help.h"
#include "plots/plot_loop.h"
#include "plots/plot_screen.h"
#include "plots/plot_text.h"
#include "plots/step_hit.h"
#include "shell/prompts.h"

namespace plots {

using platform::DosColour;

namespace {

constexpr DosColour AXIS_COLOUR = DosColour::Yellow;
constexpr DosColour HORIZONTAL_COLOUR = DosColour::LightMagenta;
constexpr DosColour VERTICAL_COLOUR = DosColour::LightGreen;
constexpr DosColour LABEL_COLOUR = DosColour::White;
constexpr DosColour NAME_COLOUR = DosColour::LightGreen;
constexpr DosColour FIT_COLOUR = DosColour::LightCyan;
constexpr float FIRST_RING_RADIUS = 70;
constexpr float DISC_RADIUS = 50;
// Window co-ordinates must stay within the 16-bit point list.
constexpr float WINDOW_LIMIT = 32767;
// Window units per text cell, for the axis labels.
constexpr int LABEL_ROW_HEIGHT = 260;
constexpr int LABEL_COLUMN_WIDTH = 130;
constexpr int LABEL_LAST_COLUMN = 67;

// These name the x, y and z of a vector in that order, as component() reads them.
enum Component { NORTH, EAST, DOWN };

// Per projection 1 to 4, the vertical projection's x and y (a component and its sign) and
// the labels at the axis ends; the horizontal projection is always east against north.
struct ProjectionLayout {
    Component x;
    float xSign;
    Component y;
    float ySign;
    std::string_view xLabel;
    std::string_view yLabel;
};
// For a vector with x 2, y 3 and z 4, the first row puts the vertical point at (3, -4) and the
// third at (-4, 2), while the horizontal point is (3, 2) in both. The first two rows thus share
// the east axis with the horizontal projection, and the last two the north axis.
constexpr ProjectionLayout PROJECTIONS[] = {
    {EAST, 1, DOWN, -1, "E", "N/Up"},
    {EAST, 1, DOWN, 1, "E", "N/Down"},
    {DOWN, -1, NORTH, 1, "E/Up", "N"},
    {DOWN, 1, NORTH, 1, "E/Down", "N"},
};

float component(const measure::Vector3& v, Component which) {
    return which == NORTH ? v.x : which == EAST ? v.y : v.z;
}

// The projection must be 1 to 4, as it less 1 is the index into PROJECTIONS. The four lists are
// rebuilt from arrays.current, one entry per line, so current has to be set before. Scale and
// origin are left alone: the callers run fitDiagram afterwards to suit them to the new lists.
void setProjection(Diagram& diagram, std::int16_t projection) {
    const ProjectionLayout& layout = PROJECTIONS[projection - 1];
    DiagramArrays& arrays = diagram.arrays;
    diagram.projection = projection;
    diagram.xLabel = layout.xLabel;
    diagram.yLabel = layout.yLabel;
    arrays.horizontalX.clear();
    arrays.horizontalY.clear();
    arrays.verticalX.clear();
    arrays.verticalY.clear();
    for (const measure::Vector3& v : arrays.current) {
        arrays.horizontalX.push_back(v.y);
        arrays.horizontalY.push_back(v.x);
        arrays.verticalX.push_back(layout.xSign * component(v, layout.x));
        arrays.verticalY.push_back(layout.ySign * component(v, layout.y));
    }
}

// Origin plus the value in window units rounded down; nothing when it falls outside the
// 16-bit range of the point list.
std::optional<float> windowCoordinate(std::int16_t origin, float value, float scale) {
    const float product = value * scale;
    // Rounding goes down on both sides of the origin, where a cast would go towards zero: with
    // origin 100, a product of 2.5 gives 102 and one of -2.5 gives 97.
    const float coordinate = static_cast<float>(origin) + std::floor(product);
    // The test is a negated less-than so that a NaN, which compares false with everything, is
    // turned away too. The limit itself is already outside: 32766 passes and 32767 does not.
    if (!(std::fabs(coordinate) < WINDOW_LIMIT)) {
        return std::nullopt;
    }
    return coordinate;
}

// Per line, where a projection draws its point; nothing for a point outside the 16-bit range
// of the point list.
std::vector<std::optional<platform::WindowPoint>> projectedPoints(const PlotView& view,
                                                                  std::span<const float> xs,
                                                                  std::span<const float> ys) {
    // A point that cannot be placed keeps an empty entry, so that index i is still the line number
    // for the callers. Both lists must be equally long, as the length of xs drives the loop.
    std::vector<std::optional<platform::WindowPoint>> points;
    points.reserve(xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) {
        auto x = windowCoordinate(view.originX, xs[i], view.scale);
        auto y = windowCoordinate(view.originY, ys[i], view.scale);
        points.push_back(x && y ? std::optional(platform::WindowPoint{*x, *y}) : std::nullopt);
    }
    return points;
}

// The points of one projection, line 1 ringed, every point a disc, joined in step order.
void drawProjection(platform::GraphicsScreen& graphics, const PlotView& view,
                    std::span<const float> xs, std::span<const float> ys, DosColour colour) {
    const auto points = projectedPoints(view, xs, ys);
    // Only the points that could be placed are joined: if the third line is out of range, the
    // second is joined straight to the fourth. The ring goes by the line's index and not by the
    // order of drawing, so if the first line is out of range no other point is ringed in its
    // stead.
    std::vector<platform::WindowPoint> drawn;
    drawn.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!points[i]) {
            continue;
        }
        drawn.push_back(*points[i]);
        if (i == 0) {
            graphics.drawCircle(*points[i], FIRST_RING_RADIUS, colour);
        }
        drawDisc(graphics, *points[i], DISC_RADIUS, colour);
    }
    for (std::size_t k = 1; k < drawn.size(); ++k) {
        graphics.drawLine(drawn[k - 1], drawn[k], colour);
    }
}

// The label cells of the diagram alone on its screen: the window's units per text cell as
// that screen has always counted them.
AxisLabelPlaces singlePlotLabelPlaces(const shell::ProgramState& state, const Diagram& diagram) {
    const PlotView& view = diagram.view;
    AxisLabelPlaces places;
    places.lastRow = state.textRows - 3;
    places.lastColumn = LABEL_LAST_COLUMN;
    // Text rows count down from the top while window y grows upwards, hence the subtraction. With
    // 30 text rows, an origin at 3000 and a yHigh of 2200, the label goes to row 30 - 20 - 4 = 6.
    places.y.row = state.textRows - (view.originY + diagram.yHigh) / LABEL_ROW_HEIGHT - 4;
    // The origin's text column is a whole column; only the label's half width is fractional.
    const int originColumn = view.originX / LABEL_COLUMN_WIDTH;
    // Taking off half the label centres it on the axis: with the origin in column 30, "N/Up"
    // starts in column 28. For "N" the half is 0.5, and nearbyint in its default mode goes to the
    // even neighbour, so 29.5 becomes 30, and 30.5 from column 31 becomes 30 as well.
    places.y.column = static_cast<int>(std::nearbyint(
        static_cast<float>(originColumn) - static_cast<float>(diagram.yLabel.size()) / 2));
    places.x.row = state.textRows - view.originY / LABEL_ROW_HEIGHT - 4;
    // Columns count from 1, so adding 1 would give the cell at the axis end; adding 2 puts the
    // label just beyond it.
    places.x.column = (view.originX + diagram.xHigh) / LABEL_COLUMN_WIDTH + 2;
    return places;
}

// A line fit across both projections: through its centre of mass, or the origin when
// anchored. A plane has no line to draw here.
void drawFittedLine(platform::GraphicsScreen& graphics, const Diagram& diagram,
                    const analysis::Fit& fit) {
    if (fit.kind == specimens::FitKind::Plane) {
        return;
    }
    const analysis::Vec3 through =
        fit.kind == specimens::FitKind::Line ? fit.centreOfMass : analysis::Vec3{};
    const ProjectionLayout& layout = PROJECTIONS[diagram.projection - 1];
    const PlotView& view = diagram.view;
    const auto toVector = [](const analysis::Vec3& v) {
        return measure::Vector3{static_cast<float>(v.x), static_cast<float>(v.y),
                                static_cast<float>(v.z)};
    };
    const measure::Vector3 p = toVector(through), v = toVector(fit.axis);
    // A point on the line gets the origin added, but its direction, in the lambda after this one,
    // is only scaled: a direction has no place of its own, and adding the origin would tilt the
    // line.
    const auto origin = [&](float x, float y) {
        return platform::WindowPoint{view.originX + x * view.scale, view.originY + y * view.scale};
    };
    const auto along = [&](float x, float y) {
        return platform::WindowPoint{x * view.scale, y * view.scale};
    };
    // The swaps and signs are those of setProjection, so that each line runs through the points of
    // its own projection: east against north here, the layout's two components in the call below.
    drawLineAcross(graphics, origin(p.y, p.x), along(v.y, v.x), FIT_COLOUR);
    drawLineAcross(
        graphics,
        origin(layout.xSign * component(p, layout.x), layout.ySign * component(p, layout.y)),
        along(layout.xSign * component(v, layout.x), layout.ySign * component(v, layout.y)),
        FIT_COLOUR);
}

float largestMagnetization(const specimens::Specimen& specimen) {
    std::vector<float> magnetizations;
    magnetizations.reserve(specimen.lines.size());
    for (const specimens::MeasurementLine& line : specimen.lines) {
        magnetizations.push_back(line.MAG);
    }
    return findRange(magnetizations).maximum;
}

}  // namespace

// A line gives up to two markers with the same number, one per projection, so a click on either
// means that step; the horizontal ones come first and so win a tie in stepAt. Points out of range
// are left out, but i still counts them, which keeps the numbers of the later lines right.
std::vector<StepMarker> diagramMarkers(const Diagram& diagram) {
    const DiagramArrays& arrays = diagram.arrays;
    std::vector<StepMarker> markers;
    for (const auto& points :
         {projectedPoints(diagram.view, arrays.horizontalX, arrays.horizontalY),
          projectedPoints(diagram.view, arrays.verticalX, arrays.verticalY)}) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (points[i]) {
                markers.push_back({static_cast<int>(i), *points[i]});
            }
        }
    }
    return markers;
}

// The labels on the step line are asked only when no marker of either projection is within reach.
std::optional<int> diagramStepAt(const Diagram& diagram, const shell::ProgramState& state,
                                 const platform::PointerEvent& pointer) {
    if (const auto step = stepAt(diagramMarkers(diagram), DIAGRAM_VIEWPORT, pointer)) {
        return step;
    }
    return stepLabelAt(state, pointer);
}

PlotAction applyDiagramPointer(Diagram& diagram, shell::ProgramState& state,
                               const platform::PointerEvent& pointer) {
    return applyFitPointer(state, pointer, diagramStepAt(diagram, state, pointer), diagram.keptFit)
        .value_or(PlotAction::Ignore);
}

// The system is noted in arrays so that DiagramScreen can later tell whether the state has moved
// on to another. Specimen vectors are read from the lines at each call, the other two sets from
// the lists openDiagram made.
void selectCoordinateSystem(Diagram& diagram, const shell::ProgramState& state) {
    DiagramArrays& arrays = diagram.arrays;
    arrays.coordinateSystem = state.coordinateSystem;
    switch (state.coordinateSystem) {
        case specimens::CoordinateSystem::Specimen:
            arrays.current.clear();
            for (const specimens::MeasurementLine& line : state.specimen.lines) {
                arrays.current.push_back({line.Xc, line.Yc, line.Zc});
            }
            break;
        case specimens::CoordinateSystem::Geographic:
            arrays.current = arrays.geographic;
            break;
        case specimens::CoordinateSystem::Stratigraphic:
            arrays.current = arrays.stratigraphic;
            break;
    }
    // Choosing a system, even the one already shown, goes back to projection 1 and a fresh fit, so
    // a pan or zoom is lost.
    setProjection(diagram, 1);
    fitDiagram(diagram);
}

// The stratigraphic vector is turned from the geographic one, so that one is computed first. Both
// lists must be full before selectCoordinateSystem copies from them. The specimen needs at least
// one line, because fitDiagram reads the first entry of the lists.
Diagram openDiagram(const shell::ProgramState& state) {
    Diagram diagram;
    for (const specimens::MeasurementLine& line : state.specimen.lines) {
        measure::Vector3 geographic =
            measure::toGeographic({line.Xc, line.Yc, line.Zc}, state.specimen.header);
        diagram.arrays.geographic.push_back(geographic);
        diagram.arrays.stratigraphic.push_back(
            measure::toStratigraphic(geographic, state.specimen.header));
    }
    selectCoordinateSystem(diagram, state);
    return diagram;
}

void fitDiagram(Diagram& diagram) {
    const DiagramArrays& arrays = diagram.arrays;
    const ValueRange horizontalY = findRange(arrays.horizontalY);
    const ValueRange horizontalX = findRange(arrays.horizontalX);
    const ValueRange verticalY = findRange(arrays.verticalY);
    const ValueRange verticalX = findRange(arrays.verticalX);
    // Line 1 tells which axis both projections share.
    if (arrays.horizontalX.front() != arrays.verticalX.front()) {
        // This is the arrangement of projections 3 and 4, with north on y in both lists: one y
        // range stands for both, the two x ranges are passed beside it, and the shared extents
        // that come back belong to y.
        AxisExtents extents = fitDiagramScale(diagram.view, horizontalY, horizontalX, verticalX);
        diagram.xLow = extents.otherLow;
        diagram.xHigh = extents.otherHigh;
        diagram.yLow = extents.sharedLow;
        diagram.yHigh = extents.sharedHigh;
    } else {
        // Projections 1 and 2 have east on x in both lists, so x and y change roles in the call
        // and in the extents read back.
        AxisExtents extents = fitDiagramScale(diagram.view, horizontalX, horizontalY, verticalY);
        diagram.xLow = extents.sharedLow;
        diagram.xHigh = extents.sharedHigh;
        diagram.yLow = extents.otherLow;
        diagram.yHigh = extents.otherHigh;
    }
    placeDiagramOrigin(diagram.view, diagram.xLow, diagram.xHigh, diagram.yLow, diagram.yHigh);
    // Home is recorded last, when scale and origin are both final, so that going home brings back
    // this very fit. The closing 0 is the radius of a net, which a diagram does not have.
    diagram.home = {diagram.view.originX, diagram.view.originY, diagram.view.scale, 0};
}

// Asking for the projection already shown does nothing, so its pan and zoom survive; the number
// keys in applyDiagramKey fit the diagram again even then.
void showProjection(Diagram& diagram, std::int16_t projection) {
    if (projection != diagram.projection) {
        setProjection(diagram, projection);
        fitDiagram(diagram);
    }
}

PlotAction applyDiagramKey(Diagram& diagram, shell::ProgramState& state, platform::Key key) {
    if (const auto action = applyFitKey(state, key, diagram.keptFit)) {
        return *action;
    }
    if (const auto system = coordinateSystemOfKey(key)) {
        // The state has to change first, since selectCoordinateSystem takes the system from it.
        state.coordinateSystem = *system;
        selectCoordinateSystem(diagram, state);
        return PlotAction::Redraw;
    }
    switch (key.code) {
        case '1':
        case '2':
        case '3':
        case '4':
            // The case labels keep the difference within the 1 to 4 that setProjection needs: '3'
            // - '0' is 3.
            setProjection(diagram, static_cast<std::int16_t>(key.code - '0'));
            fitDiagram(diagram);
            return PlotAction::Redraw;
        case 0:
        case platform::KEY_ENTER:
        case platform::KEY_ESC:
            handlePlotKey(diagram.view, key, diagram.home);
            return diagram.home.homeScale == 0 ? PlotAction::Leave : PlotAction::Redraw;
        case 'X':
        case 'x':
            return PlotAction::OtherPlot;
        case 'V':  // the capitals of the analysis keys act too
        case 'v':
            return PlotAction::Panel;
        case '?':
            return PlotAction::Help;
        default:
            return PlotAction::Ignore;
    }
}

void drawDiagram(platform::GraphicsScreen& graphics, const Diagram& diagram,
                 const std::optional<sites::SpecimenFit>& fit) {
    const PlotView& view = diagram.view;
    const auto x = static_cast<float>(view.originX);
    const auto y = static_cast<float>(view.originY);
    // The lows and highs are distances from the origin in window units, so the axes move along
    // with it. Axes come first, then the fitted line, then the points, so that the discs lie on
    // top.
    graphics.drawLine({x, y + diagram.yLow}, {x, y + diagram.yHigh}, AXIS_COLOUR);
    graphics.drawLine({x + diagram.xLow, y}, {x + diagram.xHigh, y}, AXIS_COLOUR);
    if (fit && fit->fit.ok()) {
        drawFittedLine(graphics, diagram, *fit->fit);
    }
    drawProjection(graphics, view, diagram.arrays.horizontalX, diagram.arrays.horizontalY,
                   HORIZONTAL_COLOUR);
    drawProjection(graphics, view, diagram.arrays.verticalX, diagram.arrays.verticalY,
                   VERTICAL_COLOUR);
}

void printAxisLabels(platform::TextScreen& text, const Diagram& diagram,
                     const AxisLabelPlaces& places) {
    text.setColour(LABEL_COLOUR);
    // A label whose cell is outside the limits is left out rather than pushed to the edge, where
    // it would no longer mark the end of its axis. The limits come with places, so the caller
    // decides which area may be printed on.
    const auto print = [&](TextCell cell, std::string_view label) {
        if (cell.row >= 1 && cell.row <= places.lastRow && cell.column >= 1 &&
            cell.column <= places.lastColumn) {
            text.locate(cell.row, cell.column);
            text.print(label);
        }
    };
    print(places.y, diagram.yLabel);
    print(places.x, diagram.xLabel);
}

void redrawDiagram(platform::GraphicsScreen& graphics, const shell::ProgramState& state,
                   const Diagram& diagram) {
    // The whole screen: the text beside and under the picture is all printed again, and a
    // shorter status line or a label moved by panning must leave nothing behind.
    graphics.clearScreen();
    // The fit is fetched once for both the line and the text rows, so the two always tell of the
    // same one.
    const std::optional<sites::SpecimenFit> fit = shownFit(state);
    drawDiagram(graphics, diagram, fit);
    platform::TextScreen& text = graphics.text();
    printAxisLabels(text, diagram, singlePlotLabelPlaces(state, diagram));
    printStatusLine(text, state, NAME_COLOUR, largestMagnetization(state.specimen));
    printStepAndFitRows(text, state, fit);
    text.locate(1, 71);
    shell::printTwoColour(text, "? ", "- Help", DosColour::LightMagenta, DosColour::LightGreen);
}

namespace {

// Holds the one Diagram of a visit. The rotated vectors are computed at construction and not
// again, so enter() only has to follow a changed co-ordinate system.
class DiagramScreen final : public PlotScreen {
  public:
    DiagramScreen(const shell::ProgramState& state, std::optional<sites::KeptFit> keptFit)
        : diagram_(openDiagram(state)) {
        diagram_.keptFit = std::move(keptFit);
    }
    void enter(platform::Platform& platform, const shell::ProgramState& state) override {
        // Without this the picture would stay in the old system while the status line is printed
        // from the state. When nothing has changed the call is skipped, which keeps projection,
        // pan and zoom on the way back.
        if (diagram_.arrays.coordinateSystem != state.coordinateSystem) {  // c, g or s in the panel
            selectCoordinateSystem(diagram_, state);
        }
        platform.screen.clear();
        enterPlotScreen(platform.graphics, DIAGRAM_VIEWPORT);
    }
    PlotAction applyKey(shell::ProgramState& state, platform::Key key) override {
        return applyDiagramKey(diagram_, state, key);
    }
    PlotAction applyPointer(shell::ProgramState& state,
                            const platform::PointerEvent& pointer) override {
        return applyDiagramPointer(diagram_, state, pointer);
    }
    void redraw(platform::GraphicsScreen& graphics, const shell::ProgramState& state) override {
        redrawDiagram(graphics, state, diagram_);
    }
    void showHelp(platform::Platform& platform) override {
        showDiagramHelp(platform);
        // Coming back from the help starts from a fresh fit, so an earlier pan or zoom is not
        // kept; the projection is.
        fitDiagram(diagram_);
    }
    std::string_view otherPlotKey() const override { return "S"; }
    std::int16_t diagramProjection() const override { return diagram_.projection; }
    void useDiagramProjection(std::int16_t projection) override {
        showProjection(diagram_, projection);
    }

  private:
    Diagram diagram_;
};

}  // namespace

// The factory needs the state here, because openDiagram reads the specimen's lines and header to
// build the vectors before the first redraw.
void showZijderveldDiagram(platform::Platform& platform, shell::ProgramState& state) {
    showPlot(platform, state,
             [](const shell::ProgramState& shown, std::optional<sites::KeptFit> keptFit) {
                 return std::make_unique<DiagramScreen>(shown, std::move(keptFit));
             });
}

}  // namespace plots

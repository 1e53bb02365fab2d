// The Zijderveld diagram of the current specimen: the end points of its moment vector after
// each cleaning step projected onto a horizontal and a vertical plane, in one frame with one
// shared axis, in four projections and three co-ordinate systems.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "measure/direction_math.h"
#include "platform/platform.h"
#include "plots/plot_screen.h"
#include "plots/plot_view.h"
#include "plots/step_hit.h"
#include "shell/program_state.h"
#include "sites/site_mean.h"
#include "sites/specimen_fit.h"

namespace plots {

// The diagram's part of the screen, in pixels.
inline constexpr platform::PixelRect DIAGRAM_VIEWPORT{0, 0, 557, 414};

// Per line, north, east and down components; the projections before scaling.
struct DiagramArrays {
    std::vector<measure::Vector3> geographic;
    std::vector<measure::Vector3> stratigraphic;
    std::vector<measure::Vector3> current;  // in the chosen co-ordinate system
    specimens::CoordinateSystem coordinateSystem = specimens::CoordinateSystem::Stratigraphic;
    std::vector<float> horizontalX, horizontalY;
    std::vector<float> verticalX, verticalY;
};

// One visit of the diagram.
struct Diagram {
    DiagramArrays arrays;
    std::int16_t projection = 1;  // 1 north/up, 2 north/down, 3 east/up, 4 east/down
    std::string_view xLabel;
    std::string_view yLabel;
    // The axis ends of the last fit, relative to the origin.
    std::int16_t xLow = 0, xHigh = 0, yLow = 0, yHigh = 0;
    PlotView view;
    PlotHome home;
    std::optional<sites::KeptFit> keptFit;  // the specimen's, where the analysis keys start
};

// The diagram of the state's specimen (at least one line) in its co-ordinate system, in
// projection 1, fitted.
Diagram openDiagram(const shell::ProgramState& state);

// The components of every line in the state's co-ordinate system, in projection 1, fitted.
void selectCoordinateSystem(Diagram& diagram, const shell::ProgramState& state);

// Fits scale and origin to the projection and makes that the view Home brings back.
void fitDiagram(Diagram& diagram);

// The diagram in projection 1 to 4, fitted to it; in the projection it shows already it stays
// as it is, panned or zoomed.
void showProjection(Diagram& diagram, std::int16_t projection);

// Applies one key of the diagram's loop: projections, co-ordinate systems (a new fit), the
// navigation keys, x for the stereogram and v for the panel; the coordinate system is the
// state's.
PlotAction applyDiagramKey(Diagram& diagram, shell::ProgramState& state, platform::Key key);

// The points of both projections as the diagram draws them, each the marker of its line.
std::vector<StepMarker> diagramMarkers(const Diagram& diagram);

// The line whose point, in either projection, or whose label on the step line, the pointer
// is on; nothing when it is on none.
std::optional<int> diagramStepAt(const Diagram& diagram, const shell::ProgramState& state,
                                 const platform::PointerEvent& pointer);

// Applies a click or a turn of the wheel as the analysis keys (applyFitPointer) on the step
// the pointer is on.
PlotAction applyDiagramPointer(Diagram& diagram, shell::ProgramState& state,
                               const platform::PointerEvent& pointer);

// The axes, the line of the fit (when one is shown) and both projections, in the viewport and
// window set.
void drawDiagram(platform::GraphicsScreen& graphics, const Diagram& diagram,
                 const std::optional<sites::SpecimenFit>& fit);

// Where the axis labels go: the label of the vertical axis (above its upper end), that of the
// horizontal axis (beyond its right end), and the last row and column that a label may start
// in; a label whose cell falls outside is left out.
struct AxisLabelPlaces {
    TextCell y, x;
    int lastRow = 0;
    int lastColumn = 0;
};
void printAxisLabels(platform::TextScreen& text, const Diagram& diagram,
                     const AxisLabelPlaces& places);

// Axes, both projections, labels, status and step lines, on a cleared screen.
void redrawDiagram(platform::GraphicsScreen& graphics, const shell::ProgramState& state,
                   const Diagram& diagram);

// The diagram and its key loop. menuKey becomes "S" when the operator asks for the
// stereogram, "M" for a specimen without lines, and stays otherwise.
void showZijderveldDiagram(platform::Platform& platform, shell::ProgramState& state);

}  // namespace plots

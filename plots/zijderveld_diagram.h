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
#include "plots/plot_view.h"
#include "shell/program_state.h"
#include "sites/site_mean.h"

namespace plots {

// The diagram's part of the screen, in pixels.
inline constexpr platform::PixelRect DIAGRAM_VIEWPORT{0, 0, 557, 414};

// Per line, north, east and down components; the projections before scaling.
struct DiagramArrays {
    std::vector<measure::Vector3> geographic;
    std::vector<measure::Vector3> stratigraphic;
    std::vector<measure::Vector3> current;  // in the chosen co-ordinate system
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

// Fits scale and origin to the projection and makes that the view Home brings back.
void fitDiagram(Diagram& diagram);

// Applies one key of the diagram's loop: projections, co-ordinate systems (a new fit) and
// the navigation keys; the coordinate system is the state's.
PlotAction applyDiagramKey(Diagram& diagram, shell::ProgramState& state, platform::Key key);

// The line whose point, in either projection, the pointer is on; nothing when it is on none.
std::optional<int> diagramStepAt(const Diagram& diagram, const platform::PointerEvent& pointer);

// Applies a click or a turn of the wheel as the analysis keys (applyFitPointer) on the step
// the pointer is on.
PlotAction applyDiagramPointer(Diagram& diagram, shell::ProgramState& state,
                               const platform::PointerEvent& pointer);

// Axes, both projections, labels, status and step lines, on a cleared screen.
void redrawDiagram(platform::GraphicsScreen& graphics, const shell::ProgramState& state,
                   const Diagram& diagram);

// The diagram and its key loop. menuKey becomes "S" when the operator asks for the
// stereogram, "M" for a specimen without lines, and stays otherwise.
void showZijderveldDiagram(platform::Platform& platform, shell::ProgramState& state);

}  // namespace plots

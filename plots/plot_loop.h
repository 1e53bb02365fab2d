// The loop of plot actions that every plot screen runs: one key or click read at a time, handed
// to the plot, and what the plot asks for done the same way for all of them (help pages, keeping
// the fit, redrawing, leaving, the other plot, the panel of the three plots and back).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/platform.h"
#include "plots/plot_view.h"
#include "shell/program_state.h"
#include "sites/site_mean.h"

namespace plots {

// The parts of one plot screen that the loop drives.
class PlotScreen {
  public:
    PlotScreen() = default;
    PlotScreen(const PlotScreen&) = delete;
    PlotScreen& operator=(const PlotScreen&) = delete;
    virtual ~PlotScreen() = default;

    // The graphics screen set up for the plot (its mode, viewport and window), at first and
    // again after the panel, whose keys may have changed the state.
    virtual void enter(platform::Platform& platform, const shell::ProgramState& state) = 0;
    // What a key asks for; the plot's own keys have changed the plot.
    virtual PlotAction applyKey(shell::ProgramState& state, platform::Key key) = 0;
    // What a click or a turn of the wheel asks for, on the picture as last drawn.
    virtual PlotAction applyPointer(shell::ProgramState& state,
                                    const platform::PointerEvent& pointer) = 0;
    // The whole picture on a cleared screen.
    virtual void redraw(platform::GraphicsScreen& graphics, const shell::ProgramState& state) = 0;
    // The plot's own help screen (key ?), before the picture is drawn again.
    virtual void showHelp(platform::Platform& platform) = 0;
    // The menuKey that asks for the other plot of the specimen; the panel has none.
    virtual std::string_view otherPlotKey() const;
    // The diagram's vertical plane (1 to 4) as the plot shows it, which the panel opened from
    // it shows first, and the panel's when it ends; a plot without the diagram shows the first
    // and keeps none.
    virtual std::int16_t diagramProjection() const;
    virtual void useDiagramProjection(std::int16_t projection);
    // The site view or back to the specimen; a plot without one never asks for it.
    virtual void switchSiteView(const platform::Files& files, const shell::ProgramState& state);
};

// Makes the plot of the state's specimen, which has lines, from the specimen's kept fit.
using PlotOpener = std::function<std::unique_ptr<PlotScreen>(
    const shell::ProgramState& state, std::optional<sites::KeptFit> keptFit)>;

// A specimen without lines gets its message (menuKey "M"); otherwise the plot is opened on
// the specimen's kept fit and its loop, the mouse reported, runs until the operator leaves it
// (back to text mode) or asks for the other plot (menuKey its key, the graphics screen
// cleared). The panel opened from the plot runs the same loop; back from it, the plot is drawn
// again.
void showPlot(platform::Platform& platform, shell::ProgramState& state, const PlotOpener& open);

}  // namespace plots

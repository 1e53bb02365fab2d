/*
 * Opens a plot of the specimen and turns each key or pointer event into an action until the plot
 * ends. The plot only answers what is wanted; the loop carries it out and redraws where the
 * picture has to change. The panel runs in a nested call of the same loop, on the same state and
 * kept fit. showPlot drops the loop's result, so its caller learns of the other plot from
 * state.menuKey.
 */
#include "plots/plot_loop.h"

#include <variant>

#include "plots/fit_choice.h"
#include "plots/plot_help.h"
#include "plots/plot_text.h"
#include "plots/specimen_panel.h"

namespace plots {

void PlotScreen::switchSiteView(const platform::Files& /*files*/,
                                const shell::ProgramState& /*state*/) {}

std::string_view PlotScreen::otherPlotKey() const {
    return {};
}

std::int16_t PlotScreen::diagramProjection() const {
    return 1;
}

void PlotScreen::useDiagramProjection(std::int16_t /*projection*/) {}

namespace {

// The loop of one plot screen until it ends: Leave (in text mode), OtherPlot (menuKey set)
// or, from the panel, Back.
PlotAction runPlotLoop(platform::Platform& platform, shell::ProgramState& state, PlotScreen& plot,
                       const std::optional<sites::KeptFit>& keptFit) {
    plot.enter(platform, state);
    plot.redraw(platform.graphics, state);
    const auto apply = [&](const platform::Input& input) {
        if (const auto* key = std::get_if<platform::Key>(&input)) {
            return plot.applyKey(state, *key);
        }
        // Input that is not a key is taken to be a pointer event; std::get would throw for a third
        // kind, which would need its own branch here.
        return plot.applyPointer(state, std::get<platform::PointerEvent>(input));
    };
    for (;;) {
        switch (apply(platform.keyboard.readInput())) {
            case PlotAction::Ignore:
                break;
            case PlotAction::Help:
                plot.showHelp(platform);
                plot.redraw(platform.graphics, state);
                break;
            case PlotAction::FitHelp:
                showFitHelp(platform);
                plot.redraw(platform.graphics, state);
                break;
            case PlotAction::SiteView:
                plot.switchSiteView(platform.files, state);
                plot.redraw(platform.graphics, state);
                break;
            case PlotAction::KeepFit:
                keepChosenFit(platform, state);
                plot.redraw(platform.graphics, state);
                break;
            case PlotAction::Redraw:
                plot.redraw(platform.graphics, state);
                break;
            case PlotAction::Panel: {
                const std::unique_ptr<PlotScreen> panel =
                    openSpecimenPanel(state, keptFit, plot.diagramProjection());
                // Leave and OtherPlot were already carried out inside the nested loop, screen and
                // menuKey included, so they are passed on as they are. Only Back goes on to
                // restore this plot.
                if (const PlotAction ended = runPlotLoop(platform, state, *panel, keptFit);
                    ended != PlotAction::Back) {
                    return ended;
                }
                plot.enter(platform, state);
                // Set before the redraw, or the picture would still show the plane from before the
                // panel.
                plot.useDiagramProjection(panel->diagramProjection());
                plot.redraw(platform.graphics, state);
                break;
            }
            case PlotAction::Back:
                return PlotAction::Back;
            case PlotAction::Leave:
                platform.graphics.enterTextMode();
                return PlotAction::Leave;
            case PlotAction::OtherPlot:
                platform.graphics.clearScreen();
                state.menuKey = plot.otherPlotKey();
                return PlotAction::OtherPlot;
        }
    }
}

}  // namespace

void showPlot(platform::Platform& platform, shell::ProgramState& state, const PlotOpener& open) {
    // Tested before the opener is called, since the opener counts on a specimen with lines.
    if (state.specimen.lines.empty()) {
        showEmptySpecimen(platform, state);
        return;
    }
    const std::optional<sites::KeptFit> keptFit = keptFitOf(platform.files, state);
    const std::unique_ptr<PlotScreen> plot = open(state, keptFit);
    // Named so that it lasts until the function returns and covers the panel's loop too; an
    // unnamed temporary would be gone before the first input was read.
    const platform::PointerReporting pointer(platform.keyboard);
    runPlotLoop(platform, state, *plot, keptFit);
}

}  // namespace plots

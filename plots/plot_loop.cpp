#include "plots/plot_loop.h"

#include "plots/fit_choice.h"
#include "plots/plot_help.h"
#include "plots/plot_text.h"

namespace plots {

void PlotScreen::switchSiteView(const platform::Files& /*files*/,
                                const shell::ProgramState& /*state*/) {}

void showPlot(platform::Platform& platform, shell::ProgramState& state, const PlotOpener& open) {
    if (state.specimen.lines.empty()) {
        showEmptySpecimen(platform, state);
        return;
    }
    const std::unique_ptr<PlotScreen> plot = open(state, keptFitOf(platform.files, state));
    plot->enter(platform);
    plot->redraw(platform.graphics, state);
    for (;;) {
        switch (plot->applyKey(state, platform.keyboard.readKey())) {
            case PlotAction::Ignore:
                break;
            case PlotAction::Help:
                plot->showHelp(platform);
                plot->redraw(platform.graphics, state);
                break;
            case PlotAction::FitHelp:
                showFitHelp(platform);
                plot->redraw(platform.graphics, state);
                break;
            case PlotAction::SiteView:
                plot->switchSiteView(platform.files, state);
                plot->redraw(platform.graphics, state);
                break;
            case PlotAction::KeepFit:
                keepChosenFit(platform, state);
                plot->redraw(platform.graphics, state);
                break;
            case PlotAction::Redraw:
                plot->redraw(platform.graphics, state);
                break;
            case PlotAction::Leave:
                platform.graphics.enterTextMode();
                return;
            case PlotAction::OtherPlot:
                platform.graphics.clearScreen();
                state.menuKey = plot->otherPlotKey();
                return;
        }
    }
}

}  // namespace plots

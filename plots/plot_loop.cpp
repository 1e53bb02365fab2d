#include "plots/plot_loop.h"

#include <variant>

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
    const platform::PointerReporting pointer(platform.keyboard);
    const auto apply = [&](const platform::Input& input) {
        if (const auto* key = std::get_if<platform::Key>(&input)) {
            return plot->applyKey(state, *key);
        }
        return plot->applyPointer(state, std::get<platform::PointerEvent>(input));
    };
    for (;;) {
        switch (apply(platform.keyboard.readInput())) {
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

// The site view of the stereogram (key m): the kept ChRM fits of every specimen of the working
// directory on the net, in the co-ordinates shown (each fit kept in any of them), with their mean,
// its a95 circle and its numbers, the same fits and numbers as `jr4lab mean`; fits whose steps have
// gone from their specimen, or whose file the chooser refuses, and rows that a later row of the
// same specimen replaces are named and left out.
#pragma once

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/graphics_screen.h"
#include "plots/plot_view.h"
#include "shell/program_state.h"
#include "sites/site_mean.h"

namespace plots {

struct SiteView {
    std::vector<sites::KeptFitInEach> fits;  // each kept fit in every co-ordinate system
    std::vector<std::string> repeated;       // specimens with a row that a later row replaces
    std::string failure;  // why the interpretation file could not be read, code page 866
};

// Reads the working directory's interpretation file and, for the stale check, the file of
// each specimen in it; a specimen whose file the chooser would refuse counts as stale.
SiteView loadSiteView(const platform::Files& files, const shell::ProgramState& state);

// The net with its ticks, the fits and their mean, and the rows under it, on a cleared screen.
void redrawSiteView(platform::GraphicsScreen& graphics, const shell::ProgramState& state,
                    const PlotView& view, const SiteView& site);

}  // namespace plots

// The site view of the stereogram (key m): the kept ChRM fits of one site of the working
// directory (at first the current specimen's; w goes on to the next) on the net in the
// co-ordinates shown (a fit kept in any of them), with their mean and its a95 circle, and the
// site's mean in each of the three systems on a row of its own: the same fits and numbers as
// `jr4lab mean --site`. Fits whose steps have gone from their specimen, or whose file the
// chooser refuses, and rows that a later row of the same specimen replaces are named and left
// out.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/graphics_screen.h"
#include "plots/plot_view.h"
#include "shell/program_state.h"
#include "sites/site_mean.h"

namespace plots {

struct SiteView {
    struct Member {
        std::string site;  // code page 866 (siteOf)
        sites::KeptFitInEach fits;
    };
    std::vector<Member> members;     // each kept fit in every co-ordinate system
    std::vector<std::string> sites;  // of the members, in the order of their first fits
    std::size_t shown = 0;           // the site on the screen, of `sites`
    std::vector<std::pair<std::string, std::string>> repeated;  // site and specimen of each row
                                                                // that a later row replaces
    std::string failure;  // why the interpretation file could not be read, code page 866
};

// Reads the working directory's interpretation file and, for the stale check, the file of
// each specimen in it; a specimen whose file the chooser would refuse counts as stale. The
// site shown is the state's specimen's.
SiteView loadSiteView(const platform::Files& files, const shell::ProgramState& state);

// The next site of the folder, after the last the first.
void showNextSite(SiteView& site);

// The net with its ticks, the fits and their mean, and the rows under it, on a cleared screen.
void redrawSiteView(platform::GraphicsScreen& graphics, const shell::ProgramState& state,
                    const PlotView& view, const SiteView& site);

}  // namespace plots

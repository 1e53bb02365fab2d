// The stereogram of the current specimen: its directions after each cleaning step on an
// equal-angle net, lower-hemisphere directions as filled discs and upper-hemisphere ones as
// open circles, joined in step order, with the intensity-decay curve at the lower left.
#pragma once

#include <optional>
#include <vector>

#include "measure/direction_math.h"
#include "platform/platform.h"
#include "plots/plot_view.h"
#include "plots/site_view.h"
#include "shell/program_state.h"
#include "sites/specimen_fit.h"

namespace plots {

// The stereogram's part of the screen, in pixels.
inline constexpr platform::PixelRect STEREOGRAM_VIEWPORT{54, 0, 630, 414};

// Where Home puts the net: its centre and the radius of its primitive circle.
inline constexpr PlotHome NET_HOME{6500, 3800, 0, 2600};

// One visit of the stereogram.
struct Stereogram {
    PlotView view{0, NET_HOME.homeOriginX, NET_HOME.homeOriginY, NET_HOME.homeRadius};
    PlotHome home = NET_HOME;
    // Of the last drawing, per line: the direction in the chosen co-ordinate system and its
    // place on the net.
    std::vector<measure::Direction> directions;
    std::vector<platform::WindowPoint> netPoints;
    std::optional<SiteView> site;           // shown in place of the specimen while there
    std::optional<sites::KeptFit> keptFit;  // the specimen's, where the analysis keys start
};

// Applies one key of the stereogram's loop: co-ordinate systems (the net stays where it is),
// the navigation keys, the analysis keys (which bring the specimen back from the site view),
// n for the other net, m for the site view or back and, in the site view, w for the next site;
// x for the diagram and v for the panel.
PlotAction applyStereogramKey(Stereogram& stereogram, shell::ProgramState& state,
                              platform::Key key);

// The line whose marker on the net, point on the decay curve or label on the step line the
// pointer is on, as last drawn; nothing when it is on none or the site view is shown.
std::optional<int> stereogramStepAt(const Stereogram& stereogram, const shell::ProgramState& state,
                                    const platform::PointerEvent& pointer);

// Applies a click or a turn of the wheel as the analysis keys (applyFitPointer) on the step
// the pointer is on; what acts brings the specimen back from the site view, as the keys do.
PlotAction applyStereogramPointer(Stereogram& stereogram, shell::ProgramState& state,
                                  const platform::PointerEvent& pointer);

// Each line's direction in the state's co-ordinate system and its place on the net of the
// stereogram's view.
void placeDirections(Stereogram& stereogram, const shell::ProgramState& state);

// On the net whose primitive circle is drawn: its ticks, the paths between the placed
// directions, their markers and the fit (when one is shown), in the viewport and window set.
void drawDirectionsOnNet(platform::GraphicsScreen& graphics, const shell::ProgramState& state,
                         const Stereogram& stereogram,
                         const std::optional<sites::SpecimenFit>& fit);

// The decay curve, the net with its ticks, the directions and the texts, on a cleared screen.
void redrawStereogram(platform::GraphicsScreen& graphics, const shell::ProgramState& state,
                      Stereogram& stereogram);

// The stereogram and its key loop. menuKey becomes "Z" when the operator asks for the
// diagram, "M" for a specimen without lines, and stays otherwise.
void showStereogram(platform::Platform& platform, shell::ProgramState& state);

}  // namespace plots

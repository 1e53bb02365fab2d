// The panel of the current specimen (key v in either plot): the 640 x 480 graphics screen
// divided into its three plots, the Zijderveld diagram at the left, the net of its directions
// at the upper right and the intensity-decay curve under it, each drawn by the single plot's
// own code in its own part of the screen, with the status line, the step line, the fit row
// and the keep row under them as the single plots print them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/graphics_screen.h"
#include "platform/key.h"
#include "plots/plot_loop.h"
#include "plots/plot_view.h"
#include "shell/program_state.h"
#include "sites/site_mean.h"

namespace plots {

// The parts of the screen above the four rows of text (rows 27 to 30), in pixels, and the
// window each is drawn in. Both axes of the diagram and of the net keep one scale, about 16 to
// 20 window units to a pixel as in the single plots, so that markers keep their sizes; the
// diagram's fit fills 6200 units of its 6800, and the margin beyond lets the longest axis
// label, "E/Down", end inside its part. The decay curve's frame runs from x 0 to 3300 and
// from y 500 (its ticks from 420) to 2200.
inline constexpr platform::PixelRect PANEL_DIAGRAM_PART{0, 0, 407, 407};
inline constexpr platform::LogicalWindow PANEL_DIAGRAM_WINDOW{-700, -700, 7500, 7500};
inline constexpr platform::PixelRect PANEL_NET_PART{416, 0, 639, 223};
inline constexpr platform::LogicalWindow PANEL_NET_WINDOW{0, 0, 3660, 3660};
inline constexpr PlotView PANEL_NET_VIEW{0, 1830, 1700, 1400};
inline constexpr platform::PixelRect PANEL_DECAY_PART{464, 248, 631, 399};
inline constexpr platform::LogicalWindow PANEL_DECAY_WINDOW{-100, 300, 3400, 2300};

// The panel of the state's specimen, which has lines, its diagram in `projection`. Its keys: the
// analysis keys as in the plots, c, g and s, 1 to 4 for the diagram's projection, n for the other
// net, Home to draw it again, v or Esc back to the plot it was opened from, End and Enter to leave
// the plots as from them, ? for the page of the analysis keys; the others are ignored. The mouse
// acts on the steps' markers in every part as in the single plots.
std::unique_ptr<PlotScreen> openSpecimenPanel(const shell::ProgramState& state,
                                              std::optional<sites::KeptFit> keptFit,
                                              std::int16_t projection);

}  // namespace plots

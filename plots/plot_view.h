// The view state the two plots share and the navigation keys that change it: moving the
// picture, zooming the diagram or resizing the net, going back to the fitted view, leaving.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/key.h"
#include "specimens/specimen.h"

namespace plots {

// Positions are in window units (x 0 to 9150, y 0 to 6800, y upward).
struct PlotView {
    float scale = 0;           // diagram: window units per A·m² of moment component
    std::int16_t originX = 0;  // diagram: where the axes cross; stereogram: the net's centre
    std::int16_t originY = 0;
    std::int16_t netRadius = 0;  // stereogram: radius of the primitive circle
};

// The view that Home brings back. A nonzero homeScale makes PgUp and PgDn zoom, zero makes
// them resize the net; a leave key sets it to 0.
struct PlotHome {
    std::int16_t homeOriginX = 0;
    std::int16_t homeOriginY = 0;
    float homeScale = 0;
    std::int16_t homeRadius = 0;
};

// What a key of a plot's loop asks for.
enum class PlotAction {
    Ignore,     // nothing; the loop waits for the next key
    Redraw,     // the view or the choice changed
    Help,       // the help screen, then the picture again
    Leave,      // back to the text screen and the menu
    OtherPlot,  // the other plot of the same specimen
    FitHelp,    // the help page of the analysis keys, then the picture again
    KeepFit,    // the fit shown becomes the specimen's interpretation
    SiteView,   // the stereogram's site view, or back to the specimen
    Panel,      // the panel of the specimen's three plots, then the plot again
    Back,       // from the panel back to the plot it was opened from
};

// Moves and zooms by 400 units and a factor of 1.3, resizes the net by 500 units; the
// origin's additions wrap around at the 16-bit limits. A resize that would not leave the net
// a positive radius is not made. End, Enter and Esc set homeScale and netRadius to 0.
void handlePlotKey(PlotView& view, platform::Key key, PlotHome& home);

// The co-ordinate system that a key of either plot chooses: c, g or s, small letters only.
std::optional<specimens::CoordinateSystem> coordinateSystemOfKey(platform::Key key);

}  // namespace plots

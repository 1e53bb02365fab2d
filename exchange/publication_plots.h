// The figures a paper needs of a specimen and a site: the Zijderveld diagram with both
// projections, the net of the steps, the decay curve with its MDF, and the site's net with
// its mean, each one journal column wide, labelled in English.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "analysis/fits.h"
#include "analysis/means.h"
#include "analysis/nets.h"
#include "exchange/figure.h"
#include "specimens/specimen.h"

namespace exchange {

// The fit drawn on a specimen's plots, in the plots' co-ordinate system.
struct DrawnFit {
    analysis::Fit fit;
    std::string label;  // "ChRM: D 74.2 I 28.3 MAD 4.1"
};

// Projection 1: abscissa north, ordinates west (horizontal plane, filled) and up (vertical,
// open); 2 north with east and down; 3 east with north and up; 4 east with south and down.
Figure zijderveldFigure(const specimens::Specimen& specimen,
                        specimens::CoordinateSystem coordinates, int projection,
                        const std::optional<DrawnFit>& fit);

Figure stepNetFigure(const specimens::Specimen& specimen, specimens::CoordinateSystem coordinates,
                     analysis::NetProjection net, const std::optional<DrawnFit>& fit);

// Intensity against treatment, normalised to the first step, the MDF marked when reached.
Figure decayFigure(const specimens::Specimen& specimen);

// A site's kept directions: lines as points, planes as great circles.
struct SiteDirection {
    analysis::Direction direction;  // a line's, or a plane's pole
    bool plane = false;
};

Figure siteNetFigure(const std::string& title, std::span<const SiteDirection> directions,
                     const std::optional<analysis::MeanDirection>& mean,
                     analysis::NetProjection net);

}  // namespace exchange

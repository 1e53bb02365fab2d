// The figures a paper needs of a specimen and a site: the Zijderveld diagram with both
// projections, the net of the steps, the decay curve with its MDF, the site's net with its
// mean and the fold test, each one journal column wide, labelled in English.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/fits.h"
#include "analysis/fold_test.h"
#include "analysis/means.h"
#include "analysis/nets.h"
#include "analysis/poles.h"
#include "exchange/figure.h"
#include "specimens/specimen.h"

namespace exchange {

// The fit drawn on a specimen's plots, in the plots' co-ordinate system.
struct DrawnFit {
    analysis::Fit fit;
    std::string label;               // "ChRM: D 74.2 I 28.3 MAD 4.1"
    std::vector<std::size_t> steps;  // the fitted lines of the specimen, in step order
};

// Which steps of the Zijderveld diagram carry their labels; All as Ends for a series too long
// to draw whole (figure_thinning.h).
enum class StepLabels { None, Ends, All };

// How a specimen's figure is set: alone, one column wide under its title and over its fit's
// line; or as a part of the specimen panel, narrower, whose heading and table of fits say
// those once. The words, marks and ticks keep their size in points either way.
struct FigureSetting {
    double widthPt = COLUMN_WIDTH_PT;
    bool captioned = true;
};

// "12A, tilt-corrected co-ordinates"
std::string specimenTitle(const specimens::Specimen& specimen,
                          specimens::CoordinateSystem coordinates);

// The projections numbered as on the screen: the horizontal plane (filled) always east to the
// right against north up, the vertical plane (open) 1 east against up, 2 east against down,
// 3 north against up (up to the right), 4 north against down. Tick numbers are magnitudes:
// each axis end is named. The fitted steps are ringed.
Figure zijderveldFigure(const specimens::Specimen& specimen,
                        specimens::CoordinateSystem coordinates, int projection,
                        const std::optional<DrawnFit>& fit, StepLabels labels = StepLabels::Ends,
                        FigureSetting setting = {});

Figure stepNetFigure(const specimens::Specimen& specimen, specimens::CoordinateSystem coordinates,
                     analysis::NetProjection net, const std::optional<DrawnFit>& fit,
                     FigureSetting setting = {});

// Intensity over the largest of the series against treatment, the MDT (heating) or MDF
// (alternating field) marked when reached.
Figure decayFigure(const specimens::Specimen& specimen, FigureSetting setting = {});

// A site's kept directions: lines as points, planes as great circles.
struct SiteDirection {
    analysis::Direction direction;  // a line's, or a plane's pole
    bool plane = false;
};

// Titled with the site's name, its legend the count of lines and planes, the mean and the
// co-ordinates.
Figure siteNetFigure(const std::string& title, std::span<const SiteDirection> directions,
                     const std::optional<analysis::MeanDirection>& mean,
                     analysis::NetProjection net, specimens::CoordinateSystem coordinates);

// The fold test: t1 of the data (thick) and of the first bootstrap pseudo-samples (thin)
// against the untilting in percent, the cumulative distribution of the pseudo-samples' best
// untilting, and its 95 % bounds dashed; t1 is read on the left ordinate ("τ1"), the
// cumulative fraction on the right one.
Figure foldTestFigure(const std::string& title, const analysis::FoldTest& test);

// The sites' virtual geomagnetic poles and their palaeopole with its A95 on an equal-area map
// of the hemisphere the palaeopole lies in (of the first pole without one), its geographic
// pole at the centre and a graticule every 30 degrees; poles of the other polarity as their
// antipodes, open; the sites' position marked.
Figure poleMapFigure(const std::string& title, std::span<const analysis::GeographicPoint> vgps,
                     analysis::GeographicPoint site,
                     const std::optional<analysis::Palaeopole>& palaeopole);

}  // namespace exchange

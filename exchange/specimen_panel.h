// The specimen panel, the field's usual supplementary figure: the Zijderveld diagram, the net
// and the decay of one specimen side by side, two journal columns wide, and below them a row
// per kept fit.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "exchange/figure.h"
#include "exchange/publication_plots.h"

namespace exchange {

// A kept fit as the panel's table writes it; the words in UTF-8.
struct PanelFitRow {
    std::string component, kind, steps;  // "ChRM", "line", "T100-T300"
    int n = 0;
    double dec = 0, inc = 0, mad = 0;
    std::optional<double> dang;  // lines only
};

// Two journal columns: 170 mm.
inline constexpr double TWO_COLUMNS_WIDTH_PT = 2 * COLUMN_WIDTH_PT;

// How the panel's plots are drawn, as the single figures take it.
struct PanelPlots {
    specimens::CoordinateSystem coordinates = specimens::CoordinateSystem::Stratigraphic;
    int projection = 1;
    analysis::NetProjection net = analysis::NetProjection::EqualArea;
    StepLabels labels = StepLabels::Ends;
};

// Each plot drawn at a third of the width by the single figure's own code, its words, marks
// and ticks as large as there; the specimen and its co-ordinates named once above them.
Figure specimenPanel(const specimens::Specimen& specimen, const PanelPlots& plots,
                     const std::optional<DrawnFit>& fit, std::span<const PanelFitRow> rows);

}  // namespace exchange

/*
 * Composes one figure out of three others and a small text table. Each plot is drawn by its own
 * function at a third of the panel's width, then copied in with its co-ordinates shifted. The
 * tallest plot decides where the table starts, and the table's last row decides the panel's
 * height, so the plots have to be placed first. The fit passed in is drawn on the first two plots
 * only; the table is filled from the rows alone.
 */
#include "exchange/specimen_panel.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace exchange {
namespace {

// As the single figures set their words.
constexpr double HEADING_PT = 7;
constexpr double TABLE_TEXT_PT = 7;
constexpr double ROW_PT = 10;
constexpr double MARGIN_PT = 22;

// The part drawn into the panel with its top left corner at `origin`.
void place(Figure& panel, const Figure& part, FigurePoint origin) {
    const auto at = [&](FigurePoint p) { return FigurePoint{origin.x + p.x, origin.y + p.y}; };
    // Each path, mark and text is taken by value, so shifting it leaves the part unchanged and the
    // copy can be moved into the panel.
    for (FigurePath path : part.paths) {
        for (FigurePoint& p : path.points) {
            p = at(p);
        }
        panel.paths.push_back(std::move(path));
    }
    for (FigureMark mark : part.marks) {
        mark.at = at(mark.at);
        panel.marks.push_back(mark);
    }
    for (FigureText text : part.texts) {
        text.at = at(text.at);
        panel.texts.push_back(std::move(text));
    }
}

std::string fixed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// The table's columns: the words from their left edge, the numbers to their right one.
struct Column {
    const char* heading;
    double x;
    TextAnchor anchor;
};
// The cells given to addRow follow this order, as they are matched to columns by index alone. Each
// x counts from the left margin.
constexpr std::array<Column, 8> COLUMNS{{{"component", 0, TextAnchor::Left},
                                         {"kind", 60, TextAnchor::Left},
                                         {"steps", 110, TextAnchor::Left},
                                         {"n", 185, TextAnchor::Right},
                                         {"D", 225, TextAnchor::Right},
                                         {"I", 260, TextAnchor::Right},
                                         {"MAD", 295, TextAnchor::Right},
                                         {"DANG", 335, TextAnchor::Right}}};

}  // namespace

Figure specimenPanel(const specimens::Specimen& specimen, const PanelPlots& plots,
                     const std::optional<DrawnFit>& fit, std::span<const PanelFitRow> rows) {
    Figure panel;
    panel.widthPt = TWO_COLUMNS_WIDTH_PT;
    // Not captioned, because the panel writes the title once itself and the table carries the
    // fits.
    const FigureSetting part{panel.widthPt / 3, false};
    const std::array<Figure, 3> parts{
        zijderveldFigure(specimen, plots.coordinates, plots.projection, fit, plots.labels, part),
        stepNetFigure(specimen, plots.coordinates, plots.net, fit, part),
        decayFigure(specimen, part)};
    double partsHeight = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        place(panel, parts[i], {part.widthPt * static_cast<double>(i), 0});
        partsHeight = std::max(partsHeight, parts[i].heightPt);
    }
    panel.texts.push_back({{MARGIN_PT, MARGIN_PT - 8},
                           specimenTitle(specimen, plots.coordinates),
                           HEADING_PT,
                           TextAnchor::Left});
    // The table: a heading over a rule, then a row per kept fit.
    const auto addRow = [&](double y, const std::array<std::string, 8>& cells) {
        for (std::size_t c = 0; c < cells.size(); ++c) {
            panel.texts.push_back(
                {{MARGIN_PT + COLUMNS[c].x, y}, cells[c], TABLE_TEXT_PT, COLUMNS[c].anchor});
        }
    };
    // y grows downwards and stays at the last row written: with plots 150 high and two fits, the
    // heading is at 160, the rows at 170 and 180, and the panel ends at 190.
    double y = partsHeight + ROW_PT;
    std::array<std::string, 8> heading;
    std::transform(COLUMNS.begin(), COLUMNS.end(), heading.begin(),
                   [](const Column& c) { return std::string(c.heading); });
    addRow(y, heading);
    // The rule ends at the right edge of the last column, which is right-aligned there.
    panel.paths.push_back({{{MARGIN_PT, y + 3}, {MARGIN_PT + COLUMNS.back().x, y + 3}}, 0.4});
    for (const PanelFitRow& row : rows) {
        y += ROW_PT;
        // A fit without a DANG gets a dash, so the column is never blank.
        addRow(y, {row.component, row.kind, row.steps, std::to_string(row.n), fixed(row.dec),
                   fixed(row.inc), fixed(row.mad), row.dang ? fixed(*row.dang) : "-"});
    }
    // The notice takes up one row, so the height below comes out as for a single fit.
    if (rows.empty()) {
        y += ROW_PT;
        panel.texts.push_back({{MARGIN_PT, y}, "no fit kept", TABLE_TEXT_PT, TextAnchor::Left});
    }
    panel.heightPt = y + ROW_PT;
    return panel;
}

}  // namespace exchange

#include "exchange/specimen_panel.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace exchange {
namespace {

constexpr double TABLE_TEXT_PT = 5;
constexpr double ROW_PT = 7.5;
constexpr double TABLE_LEFT_PT = 22;

// The part drawn into the panel at `origin`, every length times `scale`.
void place(Figure& panel, const Figure& part, FigurePoint origin, double scale) {
    const auto at = [&](FigurePoint p) {
        return FigurePoint{origin.x + p.x * scale, origin.y + p.y * scale};
    };
    for (FigurePath path : part.paths) {
        for (FigurePoint& p : path.points) {
            p = at(p);
        }
        path.widthPt *= scale;
        panel.paths.push_back(std::move(path));
    }
    for (FigureMark mark : part.marks) {
        mark.at = at(mark.at);
        mark.sizePt *= scale;
        panel.marks.push_back(mark);
    }
    for (FigureText text : part.texts) {
        text.at = at(text.at);
        text.sizePt *= scale;
        panel.texts.push_back(std::move(text));
    }
}

std::string fixed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

}  // namespace

Figure specimenPanel(const Figure& zijderveld, const Figure& net, const Figure& decay,
                     std::span<const PanelFitRow> rows) {
    Figure panel;
    panel.widthPt = TWO_COLUMNS_WIDTH_PT;
    const std::array<const Figure*, 3> parts{&zijderveld, &net, &decay};
    const double partWidth = panel.widthPt / 3;
    double partsHeight = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const double scale = partWidth / parts[i]->widthPt;
        place(panel, *parts[i], {partWidth * static_cast<double>(i), 0}, scale);
        partsHeight = std::max(partsHeight, parts[i]->heightPt * scale);
    }
    // The table: a heading over a rule, then a row per kept fit.
    static constexpr std::array<const char*, 8> HEADINGS{"component", "kind", "steps", "n",
                                                         "D",         "I",    "MAD",   "DANG"};
    static constexpr std::array<double, 8> COLUMNS{0, 45, 75, 130, 150, 180, 210, 240};
    const auto addRow = [&](double y, const std::array<std::string, 8>& cells) {
        for (std::size_t c = 0; c < cells.size(); ++c) {
            panel.texts.push_back(
                {{TABLE_LEFT_PT + COLUMNS[c], y}, cells[c], TABLE_TEXT_PT, TextAnchor::Left});
        }
    };
    double y = partsHeight + ROW_PT;
    std::array<std::string, 8> heading;
    std::copy(HEADINGS.begin(), HEADINGS.end(), heading.begin());
    addRow(y, heading);
    panel.paths.push_back(
        {{{TABLE_LEFT_PT, y + 2.5}, {TABLE_LEFT_PT + COLUMNS.back() + 30, y + 2.5}}, 0.4});
    for (const PanelFitRow& row : rows) {
        y += ROW_PT;
        addRow(y, {row.component, row.kind, row.steps, std::to_string(row.n), fixed(row.dec),
                   fixed(row.inc), fixed(row.mad), row.dang ? fixed(*row.dang) : "-"});
    }
    if (rows.empty()) {
        y += ROW_PT;
        panel.texts.push_back({{TABLE_LEFT_PT, y}, "no fit kept", TABLE_TEXT_PT, TextAnchor::Left});
    }
    panel.heightPt = y + ROW_PT;
    return panel;
}

}  // namespace exchange

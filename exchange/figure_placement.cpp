#include "exchange/figure_placement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "exchange/figure_font.h"

namespace exchange {
namespace {

// Liang and Barsky's clipping: whether any part of the segment lies inside the box.
bool crosses(FigurePoint from, FigurePoint to, const FigureBox& box) {
    double enter = 0, leave = 1;
    const double dx = to.x - from.x, dy = to.y - from.y;
    const std::array<std::pair<double, double>, 4> edges{{{-dx, from.x - box.left},
                                                          {dx, box.right - from.x},
                                                          {-dy, from.y - box.top},
                                                          {dy, box.bottom - from.y}}};
    for (const auto& [p, q] : edges) {
        if (p == 0) {
            if (q < 0) {
                return false;
            }
        } else if (p < 0) {
            enter = std::max(enter, q / p);
        } else {
            leave = std::min(leave, q / p);
        }
    }
    return enter <= leave;
}

// How far the box is from the point: 0 within it.
double distanceTo(const FigureBox& box, FigurePoint p) {
    return std::hypot(std::clamp(p.x, box.left, box.right) - p.x,
                      std::clamp(p.y, box.top, box.bottom) - p.y);
}

// A mark counts as another's farther than this from the labelled one: a ring about a step
// is the step's own.
constexpr double SAME_PLACE_PT = 0.01;

// Whether the box stands nearer to `own` than to every other mark of the figure.
bool nearestTo(const Figure& figure, const FigureBox& box, FigurePoint own) {
    const double mine = distanceTo(box, own);
    return std::all_of(figure.marks.begin(), figure.marks.end(), [&](const FigureMark& mark) {
        return std::hypot(mark.at.x - own.x, mark.at.y - own.y) <= SAME_PLACE_PT ||
               distanceTo(box, mark.at) > mine;
    });
}

}  // namespace

FigureBox textBox(const FigureText& text) {
    const double width = advanceEm(text.text) * text.sizePt;
    const double left = text.anchor == TextAnchor::Left     ? text.at.x
                        : text.anchor == TextAnchor::Centre ? text.at.x - width / 2
                                                            : text.at.x - width;
    return {left, text.at.y - FIGURE_FONT_ASCENT_EM * text.sizePt, left + width,
            text.at.y + FIGURE_FONT_DESCENT_EM * text.sizePt};
}

FigureBox numberBox(const FigureText& number) {
    const FigureBox box = textBox(number);
    return {box.left, number.at.y - FIGURE_FONT_DIGIT_TOP_EM * number.sizePt, box.right,
            number.at.y + FIGURE_FONT_DIGIT_BOTTOM_EM * number.sizePt};
}

bool overlaps(const FigureBox& a, const FigureBox& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool onPage(const Figure& figure, const FigureBox& box) {
    return box.left >= 0 && box.top >= 0 && box.right <= figure.widthPt &&
           box.bottom <= figure.heightPt;
}

bool overlapsDrawn(const Figure& figure, const FigureBox& box, std::span<const FigurePath> paths) {
    for (const FigureMark& mark : figure.marks) {
        const double r = mark.sizePt / 2;
        if (overlaps(box, {mark.at.x - r, mark.at.y - r, mark.at.x + r, mark.at.y + r})) {
            return true;
        }
    }
    for (const FigureText& text : figure.texts) {
        if (overlaps(box, textBox(text))) {
            return true;
        }
    }
    for (const FigurePath& path : paths) {
        for (std::size_t i = 1; i < path.points.size(); ++i) {
            if (crosses(path.points[i - 1], path.points[i], box)) {
                return true;
            }
        }
    }
    return false;
}

bool placeLabel(Figure& figure, FigurePoint near, double clearance, std::string text, double sizePt,
                LabelNeed need, LabelOf of) {
    FigureText label{{}, std::move(text), sizePt, TextAnchor::Left};
    const FigureBox size = textBox(label);
    const double width = size.right - size.left, ascent = label.at.y - size.top;
    const double descent = size.bottom - label.at.y;
    // The box's left and baseline for each place, right of the point first; then the same
    // places twice as far off.
    const auto placesAt = [&](double c) {
        const double d = c * std::numbers::sqrt2 / 2;
        return std::array<FigurePoint, 8>{{
            {near.x + c, near.y + (ascent - descent) / 2},
            {near.x + d, near.y - d - descent},
            {near.x - width / 2, near.y - c - descent},
            {near.x - d - width, near.y - d - descent},
            {near.x - c - width, near.y + (ascent - descent) / 2},
            {near.x - d - width, near.y + d + ascent},
            {near.x - width / 2, near.y + c + ascent},
            {near.x + d, near.y + d + ascent},
        }};
    };
    for (const double c : {clearance, 2 * clearance}) {
        for (const FigurePoint& place : placesAt(c)) {
            label.at = place;
            const FigureBox box = textBox(label);
            if (onPage(figure, box) && !overlapsDrawn(figure, box, figure.paths) &&
                (of == LabelOf::Place || nearestTo(figure, box, near))) {
                figure.texts.push_back(std::move(label));
                return true;
            }
        }
    }
    if (need == LabelNeed::Always) {
        // Covering something, but beside its own marker where a place is.
        const auto places = placesAt(clearance);
        const auto own = std::find_if(places.begin(), places.end(), [&](FigurePoint place) {
            label.at = place;
            return of == LabelOf::Place || nearestTo(figure, textBox(label), near);
        });
        label.at = own == places.end() ? places[0] : *own;
        figure.texts.push_back(std::move(label));
    }
    return false;
}

}  // namespace exchange

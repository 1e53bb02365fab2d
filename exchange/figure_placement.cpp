#include "exchange/figure_placement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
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

// About a quarter of an em at the figures' sizes: less than a blank, more than none.
constexpr double WORD_GAP_PT = 1.5;

// Between a label and a stroke: enough that a tick does not touch the letter beside it. A tick's
// number is set by its tick's own measures, and keeps off the stroke's middle line alone.
constexpr double STROKE_GAP_PT = 0.5;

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

namespace {

// How many marks, texts and strokes of `paths` the box meets, counted up to `most`; with
// `keepOff` a stroke as wide as it is drawn and a gap beyond.
int coverings(const Figure& figure, const FigureBox& box, std::span<const FigurePath> paths,
              int most, bool keepOff) {
    int count = 0;
    for (const FigureMark& mark : figure.marks) {
        const double r = mark.sizePt / 2;
        count += overlaps(box, {mark.at.x - r, mark.at.y - r, mark.at.x + r, mark.at.y + r});
        if (count >= most) {
            return count;
        }
    }
    // Words side by side a gap apart, so that they are not read as one ("NRM40").
    const FigureBox spaced{box.left - WORD_GAP_PT, box.top, box.right + WORD_GAP_PT, box.bottom};
    for (const FigureText& text : figure.texts) {
        count += overlaps(spaced, textBox(text));
        if (count >= most) {
            return count;
        }
    }
    for (const FigurePath& path : paths) {
        const double off = keepOff ? path.widthPt / 2 + STROKE_GAP_PT : 0;
        const FigureBox clear{box.left - off, box.top - off, box.right + off, box.bottom + off};
        for (std::size_t i = 1; i < path.points.size(); ++i) {
            if (crosses(path.points[i - 1], path.points[i], clear)) {
                ++count;
                break;
            }
        }
        if (count >= most) {
            return count;
        }
    }
    return count;
}

}  // namespace

bool overlapsDrawn(const Figure& figure, const FigureBox& box, std::span<const FigurePath> paths) {
    return coverings(figure, box, paths, 1, false) > 0;
}

bool placeLabel(Figure& figure, FigurePoint near, double clearance, std::string text, double sizePt,
                LabelNeed need, LabelOf of) {
    FigureText label{{}, std::move(text), sizePt, TextAnchor::Left};
    const FigureBox size = textBox(label);
    const double width = size.right - size.left, ascent = label.at.y - size.top;
    const double descent = size.bottom - label.at.y;
    // The box's left and baseline for each place, right of the point first; then the same
    // places twice and three times as far off.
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
    const double distances[] = {clearance, 2 * clearance, 3 * clearance};
    const auto ownPlace = [&](const FigureBox& box) {
        return onPage(figure, box) && (of == LabelOf::Place || nearestTo(figure, box, near));
    };
    // The first free place; on the way, for a label that must go in, the place beside its own
    // marker that covers fewest things, else the first place.
    FigurePoint best = placesAt(clearance)[0];
    int fewest = need == LabelNeed::Always ? std::numeric_limits<int>::max() : 1;
    for (const double c : distances) {
        for (const FigurePoint& place : placesAt(c)) {
            label.at = place;
            const FigureBox box = textBox(label);
            if (!ownPlace(box)) {
                continue;
            }
            const int covered = coverings(figure, box, figure.paths, fewest, true);
            if (covered == 0) {
                figure.texts.push_back(std::move(label));
                return true;
            }
            if (covered < fewest) {
                fewest = covered;
                best = place;
            }
        }
    }
    if (need == LabelNeed::Always) {
        label.at = best;
        figure.texts.push_back(std::move(label));
    }
    return false;
}

}  // namespace exchange

/*
 * Leaves out points and marks that would paint a dot already painted. Both functions return short
 * input unchanged; longer input is reduced to whole-number dots by dotOf, and a hash set local to
 * the call remembers what has been drawn. thinnedPath walks forwards over strokes between dots,
 * thinnedMarks walks backwards so that the topmost mark of a dot survives.
 */
#include "exchange/figure_thinning.h"

#include <cmath>
#include <cstdint>
#include <tuple>
#include <unordered_set>

namespace exchange {
namespace {

struct Dot {
    std::int64_t x = 0, y = 0;
    bool operator==(const Dot&) const = default;
};

Dot dotOf(FigurePoint point) {
    // Rounded down, not cut toward zero, which would put -0.5 and 0.5 on one dot.
    return {static_cast<std::int64_t>(std::floor(point.x * FINEST_DOTS_PER_POINT)),
            static_cast<std::int64_t>(std::floor(point.y * FINEST_DOTS_PER_POINT))};
}

struct DotHash {
    std::size_t operator()(const Dot& d) const {
        return std::hash<std::int64_t>()(d.x) * 1000003u ^ std::hash<std::int64_t>()(d.y);
    }
};

// A straight stroke between two dots, whichever way it is drawn.
struct Stroke {
    Dot from, to;
    bool operator==(const Stroke&) const = default;
};

Stroke strokeBetween(Dot a, Dot b) {
    // The ends are put in order, so (3,1) to (2,5) and its way back are one stroke.
    return std::tie(a.x, a.y) < std::tie(b.x, b.y) ? Stroke{a, b} : Stroke{b, a};
}

struct StrokeHash {
    std::size_t operator()(const Stroke& s) const {
        return DotHash()(s.from) * 31u ^ DotHash()(s.to);
    }
};

struct DotOfMark {
    Dot dot;
    MarkShape shape;
    double sizePt;
    bool operator==(const DotOfMark&) const = default;
};

struct DotOfMarkHash {
    std::size_t operator()(const DotOfMark& m) const {
        return DotHash()(m.dot) * 31u ^ static_cast<std::size_t>(m.shape) ^
               std::hash<double>()(m.sizePt);
    }
};

}  // namespace

std::vector<std::vector<FigurePoint>> thinnedPath(const std::vector<FigurePoint>& points) {
    if (points.size() <= THINNED_ABOVE_POINTS) {
        return {points};
    }
    std::vector<std::vector<FigurePoint>> runs(1);
    std::unordered_set<Stroke, StrokeHash> drawn;
    Dot last = dotOf(points.front());
    runs.back().push_back(points.front());
    for (const FigurePoint& point : points) {
        const Dot dot = dotOf(point);
        if (dot == last) {
            continue;
        }
        if (drawn.insert(strokeBetween(last, dot)).second) {
            runs.back().push_back(point);
        } else {
            if (runs.back().size() < 2) {
                // A run with a lone point has drawn nothing yet, so its start is moved on instead
                // of a new run begun. Dots A B A C give the runs A B and A C.
                runs.back().clear();
            } else {
                runs.emplace_back();
            }
            runs.back().push_back(point);
        }
        last = dot;
    }
    // A lone point left at the end makes no stroke; a path lying wholly on one dot therefore gives
    // no runs.
    if (runs.back().size() < 2) {
        runs.pop_back();
    }
    return runs;
}

std::vector<FigureMark> thinnedMarks(const std::vector<FigureMark>& marks) {
    if (marks.size() <= THINNED_ABOVE_POINTS) {
        return marks;
    }
    // The last of each dot is the one drawn over the others: it keeps its place in the order.
    std::unordered_set<DotOfMark, DotOfMarkHash> drawn;
    std::vector<FigureMark> kept;
    for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) {
        if (drawn.insert({dotOf(mark->at), mark->shape, mark->sizePt}).second) {
            kept.push_back(*mark);
        }
    }
    return {kept.rbegin(), kept.rend()};
}

}  // namespace exchange

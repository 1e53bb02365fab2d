#include "exchange/publication_plots.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analysis/decay.h"
#include "analysis/step_vectors.h"
#include "exchange/exchange_text.h"
#include "exchange/figure_thinning.h"

namespace exchange {
namespace {

constexpr double MARGIN_PT = 22;
constexpr double TICK_PT = 2.5;
constexpr double TEXT_PT = 7;
constexpr double MARK_PT = 3.2;
constexpr int CIRCLE_POINTS = 180;

// 1, 2 or 5 times a power of ten, about a fifth of the range.
double niceStep(double range) {
    if (!(range > 0)) {
        return 1;
    }
    const double rough = range / 5;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough) {
            return factor * power;
        }
    }
    return 10 * power;
}

std::string numberText(double value, int decimals = -1) {
    char text[32];
    if (decimals >= 0) {
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
    } else {
        std::snprintf(text, sizeof text, "%g", std::fabs(value) < 1e-12 ? 0.0 : value);
    }
    return text;
}

std::string_view coordinatesText(specimens::CoordinateSystem system) {
    switch (system) {
        case specimens::CoordinateSystem::Specimen:
            return "specimen co-ordinates";
        case specimens::CoordinateSystem::Geographic:
            return "geographic co-ordinates";
        case specimens::CoordinateSystem::Stratigraphic:
            break;
    }
    return "tilt-corrected co-ordinates";
}

void addText(Figure& figure, FigurePoint at, std::string text, TextAnchor anchor = TextAnchor::Left,
             double size = TEXT_PT) {
    figure.texts.push_back({at, std::move(text), size, anchor});
}

// The points of a series joined by a thin line, each marked with its shape; a long series as
// much of it as can be seen (figure_thinning.h).
void addSeries(Figure& figure, const std::vector<FigurePoint>& points,
               const std::vector<MarkShape>& shapes) {
    if (points.size() > 1) {
        for (std::vector<FigurePoint>& run : thinnedPath(points)) {
            figure.paths.push_back({std::move(run), 0.4, false, false});
        }
    }
    std::vector<FigureMark> marks;
    marks.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        marks.push_back({points[i], shapes[i], MARK_PT});
    }
    for (FigureMark& mark : thinnedMarks(marks)) {
        figure.marks.push_back(mark);
    }
}

void addSeries(Figure& figure, const std::vector<FigurePoint>& points, MarkShape shape) {
    addSeries(figure, points, std::vector<MarkShape>(points.size(), shape));
}

// ---- the nets

struct NetFrame {
    FigurePoint centre;
    double radius = 0;
    analysis::NetProjection projection = analysis::NetProjection::EqualArea;
    FigurePoint at(const analysis::NetPoint& p) const { return {centre.x + p.x, centre.y - p.y}; }
    analysis::NetPoint project(analysis::Direction d) const {
        return analysis::projectOnNet(d, projection, radius);
    }
};

NetFrame addNet(Figure& figure, analysis::NetProjection projection, double top) {
    NetFrame net;
    net.projection = projection;
    net.radius = (figure.widthPt - 2 * MARGIN_PT) / 2;
    net.centre = {figure.widthPt / 2, top + net.radius};
    FigurePath rim{{}, 0.6, false, true};
    for (int i = 0; i < CIRCLE_POINTS; ++i) {
        const double angle = 2 * std::numbers::pi * i / CIRCLE_POINTS;
        rim.points.push_back({net.centre.x + net.radius * std::sin(angle),
                              net.centre.y - net.radius * std::cos(angle)});
    }
    figure.paths.push_back(rim);
    const double r = net.radius;
    const FigurePoint c = net.centre;
    for (int quarter = 0; quarter < 4; ++quarter) {
        const double angle = quarter * std::numbers::pi / 2;
        const double sx = std::sin(angle), sy = -std::cos(angle);
        figure.paths.push_back({{{c.x + sx * r, c.y + sy * r},
                                 {c.x + sx * (r - 2 * TICK_PT), c.y + sy * (r - 2 * TICK_PT)}},
                                0.6});
    }
    figure.paths.push_back({{{c.x - TICK_PT, c.y}, {c.x + TICK_PT, c.y}}, 0.4});
    figure.paths.push_back({{{c.x, c.y - TICK_PT}, {c.x, c.y + TICK_PT}}, 0.4});
    addText(figure, {c.x, c.y - r - 3}, "N", TextAnchor::Centre);
    addText(figure, {figure.widthPt - MARGIN_PT, figure.heightPt - 6},
            projection == analysis::NetProjection::EqualArea
                ? "equal-area, lower hemisphere filled"
                : "equal-angle, lower hemisphere filled",
            TextAnchor::Right, 6);
    return net;
}

// A circle of directions, solid on the lower hemisphere and dashed on the upper.
void addCircle(Figure& figure, const NetFrame& net,
               const std::vector<analysis::Direction>& circle) {
    FigurePath run;
    bool lower = true;
    for (std::size_t i = 0; i <= circle.size(); ++i) {
        const analysis::NetPoint p = net.project(circle[i % circle.size()]);
        if (!run.points.empty() && p.lowerHemisphere != lower) {
            run.points.push_back(net.at(p));
            figure.paths.push_back(run);
            run.points.clear();
        }
        lower = p.lowerHemisphere;
        run.dashed = !lower;
        run.widthPt = 0.6;
        run.points.push_back(net.at(p));
    }
    if (run.points.size() > 1) {
        figure.paths.push_back(run);
    }
}

void addDirection(Figure& figure, const NetFrame& net, analysis::Direction direction,
                  bool filledShape, MarkShape filled, MarkShape open, double size) {
    const analysis::NetPoint p = net.project(direction);
    figure.marks.push_back({net.at(p), p.lowerHemisphere && filledShape ? filled : open, size});
}

Figure newFigure(double heightPt) {
    Figure figure;
    figure.widthPt = COLUMN_WIDTH_PT;
    figure.heightPt = heightPt;
    return figure;
}

std::string directionText(const analysis::Direction& d) {
    return "D " + numberText(d.declination, 1) + "  I " + numberText(d.inclination, 1);
}

}  // namespace

Figure zijderveldFigure(const specimens::Specimen& specimen,
                        specimens::CoordinateSystem coordinates, int projection,
                        const std::optional<DrawnFit>& fit) {
    Figure figure = newFigure(COLUMN_WIDTH_PT);
    // Magnetisation in mA/m: the moment over the volume.
    const double scale = 1000 / static_cast<double>(specimen.header.v);
    const auto split = [&](analysis::Vec3 v) {
        v = scale * v;
        struct {
            double a, h, u;
        } p{};
        switch (projection) {
            case 2:
                p = {v.x, v.y, v.z};
                break;
            case 3:
                p = {v.y, v.x, -v.z};
                break;
            case 4:
                p = {v.y, -v.x, v.z};
                break;
            default:
                p = {v.x, -v.y, -v.z};
        }
        return p;
    };
    static constexpr const char* AXIS_NAMES[4][4] = {{"N", "S", "W, Up", "E, Down"},
                                                     {"N", "S", "E, Down", "W, Up"},
                                                     {"E", "W", "N, Up", "S, Down"},
                                                     {"E", "W", "S, Down", "N, Up"}};
    const auto& names = AXIS_NAMES[std::clamp(projection, 1, 4) - 1];
    const std::vector<analysis::Vec3> steps = analysis::stepVectors(specimen, coordinates);
    double aMin = 0, aMax = 0, oMin = 0, oMax = 0;
    for (const analysis::Vec3& step : steps) {
        const auto p = split(step);
        aMin = std::min(aMin, p.a), aMax = std::max(aMax, p.a);
        oMin = std::min({oMin, p.h, p.u}), oMax = std::max({oMax, p.h, p.u});
    }
    // A little room around the steps, so that the labels at the axis ends stay clear of them.
    const double span = std::max({aMax - aMin, oMax - oMin, 1e-30});
    aMin -= 0.08 * span, aMax += 0.08 * span, oMin -= 0.08 * span, oMax += 0.08 * span;
    const double top = MARGIN_PT + 8, left = MARGIN_PT + 10, right = figure.widthPt - MARGIN_PT;
    const double bottom = figure.heightPt - MARGIN_PT - 6;
    const double s = std::min((right - left) / (aMax - aMin > 0 ? aMax - aMin : span),
                              (bottom - top) / (oMax - oMin > 0 ? oMax - oMin : span));
    const auto at = [&](double a, double o) {
        return FigurePoint{left + (a - aMin) * s, top + (oMax - o) * s};
    };
    // Axes through the origin, ticks at a round step, labelled along the abscissa.
    figure.paths.push_back({{at(aMin, 0), at(aMax, 0)}, 0.5});
    figure.paths.push_back({{at(0, oMin), at(0, oMax)}, 0.5});
    const double step = niceStep(std::max(aMax - aMin, oMax - oMin));
    for (double t = std::ceil(aMin / step) * step; t <= aMax + step * 1e-9; t += step) {
        const FigurePoint p = at(t, 0);
        figure.paths.push_back({{{p.x, p.y - TICK_PT}, {p.x, p.y + TICK_PT}}, 0.4});
        if (std::fabs(t) > step / 2) {
            addText(figure, {p.x, p.y + TICK_PT + 7}, numberText(t), TextAnchor::Centre, 6);
        }
    }
    for (double t = std::ceil(oMin / step) * step; t <= oMax + step * 1e-9; t += step) {
        const FigurePoint p = at(0, t);
        figure.paths.push_back({{{p.x - TICK_PT, p.y}, {p.x + TICK_PT, p.y}}, 0.4});
        if (std::fabs(t) > step / 2) {
            addText(figure, {p.x - TICK_PT - 1.5, p.y + 2}, numberText(t), TextAnchor::Right, 6);
        }
    }
    addText(figure, {at(aMax, 0).x, at(aMax, 0).y - 4}, names[0], TextAnchor::Right);
    addText(figure, {at(aMin, 0).x, at(aMin, 0).y - 4}, names[1], TextAnchor::Left);
    addText(figure, {at(0, oMax).x + 4, at(0, oMax).y + 6}, names[2]);
    addText(figure, {at(0, oMin).x + 4, at(0, oMin).y}, names[3]);
    addText(figure, {right, figure.heightPt - 6}, "mA/m", TextAnchor::Right, 6);

    std::vector<FigurePoint> horizontal, vertical;
    for (const analysis::Vec3& v : steps) {
        const auto p = split(v);
        horizontal.push_back(at(p.a, p.h));
        vertical.push_back(at(p.a, p.u));
    }
    addSeries(figure, horizontal, MarkShape::FilledCircle);
    addSeries(figure, vertical, MarkShape::OpenCircle);
    if (!specimen.lines.empty()) {
        addText(figure, {horizontal.front().x + 4, horizontal.front().y - 3},
                utf8Text(trimmedLabel(specimen.lines.front().stepLabel)), TextAnchor::Left, 5.5);
    }
    std::string title =
        utf8Text(specimen.header.name) + ", " + std::string(coordinatesText(coordinates));
    if (fit && fit->fit.kind != analysis::FitKind::Plane) {
        // The fitted line across the extent of the steps along it.
        const analysis::Vec3 axis = fit->fit.axis;
        const analysis::Vec3 through =
            fit->fit.kind == analysis::FitKind::Line ? fit->fit.centreOfMass : analysis::Vec3{};
        double low = 0, high = 0;
        for (const analysis::Vec3& v : steps) {
            const double t = analysis::dot(v - through, axis);
            low = std::min(low, t), high = std::max(high, t);
        }
        const auto a = split(through + low * axis), b = split(through + high * axis);
        figure.paths.push_back({{at(a.a, a.h), at(b.a, b.h)}, 0.8, true});
        figure.paths.push_back({{at(a.a, a.u), at(b.a, b.u)}, 0.8, true});
        addText(figure, {MARGIN_PT, figure.heightPt - 6}, fit->label, TextAnchor::Left, 6);
    }
    addText(figure, {MARGIN_PT, MARGIN_PT - 8}, title);
    return figure;
}

Figure stepNetFigure(const specimens::Specimen& specimen, specimens::CoordinateSystem coordinates,
                     analysis::NetProjection projection, const std::optional<DrawnFit>& fit) {
    Figure figure = newFigure(COLUMN_WIDTH_PT + 20);
    const NetFrame net = addNet(figure, projection, MARGIN_PT + 6);
    std::vector<FigurePoint> points;
    std::vector<MarkShape> shapes;
    for (const analysis::Vec3& v : analysis::stepVectors(specimen, coordinates)) {
        if (const auto d = analysis::directionOf(v)) {
            const analysis::NetPoint p = net.project(*d);
            points.push_back(net.at(p));
            shapes.push_back(p.lowerHemisphere ? MarkShape::FilledCircle : MarkShape::OpenCircle);
        }
    }
    addSeries(figure, points, shapes);
    if (fit) {
        if (fit->fit.kind == analysis::FitKind::Plane) {
            addCircle(figure, net, analysis::circleAbout(fit->fit.direction, 90, CIRCLE_POINTS));
        } else {
            addDirection(figure, net, fit->fit.direction, true, MarkShape::Star, MarkShape::Star,
                         7);
        }
        addText(figure, {MARGIN_PT, figure.heightPt - 16}, fit->label, TextAnchor::Left, 6);
    }
    addText(figure, {MARGIN_PT, MARGIN_PT - 6},
            utf8Text(specimen.header.name) + ", " + std::string(coordinatesText(coordinates)));
    return figure;
}

Figure decayFigure(const specimens::Specimen& specimen) {
    Figure figure = newFigure(COLUMN_WIDTH_PT * 0.75);
    const std::vector<analysis::Vec3> steps =
        analysis::stepVectors(specimen, specimens::CoordinateSystem::Specimen);
    std::vector<analysis::Treatment> treatments;
    double xMax = 0, yMax = 1;
    const double first = steps.empty() ? 0 : analysis::length(steps.front());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        treatments.push_back(analysis::treatmentOf(specimen.lines[i].stepLabel));
        xMax = std::max(xMax, treatments.back().value);
        if (first > 0) {
            yMax = std::max(yMax, analysis::length(steps[i]) / first);
        }
    }
    const double left = MARGIN_PT + 8, right = figure.widthPt - MARGIN_PT;
    const double top = MARGIN_PT, bottom = figure.heightPt - MARGIN_PT;
    xMax = xMax > 0 ? xMax : 1;
    const auto at = [&](double x, double y) {
        return FigurePoint{left + x / xMax * (right - left), bottom - y / yMax * (bottom - top)};
    };
    figure.paths.push_back({{at(0, yMax), at(0, 0), at(xMax, 0)}, 0.5});
    const double xStep = niceStep(xMax);
    for (double t = 0; t <= xMax + xStep * 1e-9; t += xStep) {
        const FigurePoint p = at(t, 0);
        figure.paths.push_back({{p, {p.x, p.y + TICK_PT}}, 0.4});
        addText(figure, {p.x, p.y + TICK_PT + 7}, numberText(t), TextAnchor::Centre, 6);
    }
    const double yStep = niceStep(yMax);
    for (double t = 0; t <= yMax + yStep * 1e-9; t += yStep) {
        const FigurePoint p = at(0, t);
        figure.paths.push_back({{p, {p.x - TICK_PT, p.y}}, 0.4});
        addText(figure, {p.x - TICK_PT - 1.5, p.y + 2}, numberText(t), TextAnchor::Right, 6);
    }
    std::vector<FigurePoint> points;
    for (std::size_t i = 0; i < steps.size() && first > 0; ++i) {
        points.push_back(at(treatments[i].value, analysis::length(steps[i]) / first));
    }
    addSeries(figure, points, MarkShape::FilledSquare);
    const auto mdf = analysis::medianDestructiveField(steps, treatments);
    std::string unit;
    for (const analysis::Treatment& t : treatments) {
        if (t.kind != analysis::Treatment::Kind::None) {
            unit = std::string(analysis::treatmentUnit(t.kind));
        }
    }
    if (mdf.ok()) {
        figure.paths.push_back({{at(0, 0.5), at(mdf->value, 0.5), at(mdf->value, 0)}, 0.5, true});
        addText(figure, {at(mdf->value, 0.5).x + 3, at(mdf->value, 0.5).y - 3},
                "MDF " + numberText(mdf->value, 0) + " " + unit, TextAnchor::Left, 6);
    }
    addText(figure, {right, bottom + 17}, unit.empty() ? "treatment" : unit, TextAnchor::Right, 6);
    addText(figure, {MARGIN_PT, MARGIN_PT - 8}, utf8Text(specimen.header.name) + ", M/M0");
    return figure;
}

Figure siteNetFigure(const std::string& title, std::span<const SiteDirection> directions,
                     const std::optional<analysis::MeanDirection>& mean,
                     analysis::NetProjection projection) {
    Figure figure = newFigure(COLUMN_WIDTH_PT + 20);
    const NetFrame net = addNet(figure, projection, MARGIN_PT + 6);
    for (const SiteDirection& d : directions) {
        if (d.plane) {
            addCircle(figure, net, analysis::circleAbout(d.direction, 90, CIRCLE_POINTS));
        } else {
            addDirection(figure, net, d.direction, true, MarkShape::FilledCircle,
                         MarkShape::OpenCircle, MARK_PT);
        }
    }
    if (mean) {
        addCircle(figure, net, analysis::circleAbout(mean->direction, mean->a95Deg, CIRCLE_POINTS));
        addDirection(figure, net, mean->direction, true, MarkShape::Star, MarkShape::Star, 8);
        addText(figure, {MARGIN_PT, figure.heightPt - 16},
                "mean of " + std::to_string(mean->n()) + ": " + directionText(mean->direction) +
                    "  a95 " + numberText(mean->a95Deg, 1) + "  k " +
                    (mean->k ? numberText(*mean->k, 1) : std::string("inf")),
                TextAnchor::Left, 6);
    }
    addText(figure, {MARGIN_PT, MARGIN_PT - 6}, title);
    return figure;
}

}  // namespace exchange

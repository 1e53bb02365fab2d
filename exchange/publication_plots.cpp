#include "exchange/publication_plots.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analysis/decay.h"
#include "analysis/step_vectors.h"
#include "exchange/exchange_text.h"
#include "exchange/figure_placement.h"
#include "exchange/figure_thinning.h"
#include "exchange/figure_ticks.h"

namespace exchange {
namespace {

constexpr double MARGIN_PT = 22;
constexpr double TICK_PT = 2.5;
// A tick between numbered ones.
constexpr double MINOR_PT = 1.5;
constexpr double TEXT_PT = 7;
constexpr double MARK_PT = 3.2;
constexpr double NUMBER_PT = 6;
constexpr int CIRCLE_POINTS = 180;
// A net's ticks: 1.5 mm.
constexpr double NET_TICK_PT = 1.5 / 25.4 * 72;
// A net's top: room for the title and the N above the rim.
constexpr double NET_TOP_PT = MARGIN_PT + 16;
// Below a net as wide as its figure's margins leave: its S and three lines of legend, or in
// the panel its S and the projection's line.
constexpr double NET_BELOW_PT = 44;
constexpr double NET_IN_PANEL_BELOW_PT = 24;
// The fit's line under a figure.
constexpr double FIT_LINE_PT = 10;

std::string numberText(double value, int decimals = -1) {
    if (decimals < 0) {
        return tickNumber(value);
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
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
    // The projection gives offsets from the centre with y towards north, while the page has y
    // downwards; at() therefore subtracts y.
    FigurePoint centre;
    double radius = 0;
    analysis::NetProjection projection = analysis::NetProjection::EqualArea;
    FigurePoint at(const analysis::NetPoint& p) const { return {centre.x + p.x, centre.y - p.y}; }
    analysis::NetPoint project(analysis::Direction d) const {
        return analysis::projectOnNet(d, projection, radius);
    }
};

// A circle about the net's centre, of radius r.
FigurePath circleOfRadius(const NetFrame& net, double r, double widthPt) {
    FigurePath circle{{}, widthPt, false, true};
    for (int i = 0; i < CIRCLE_POINTS; ++i) {
        const double angle = 2 * std::numbers::pi * i / CIRCLE_POINTS;
        circle.points.push_back(
            {net.centre.x + r * std::sin(angle), net.centre.y - r * std::cos(angle)});
    }
    return circle;
}

// The primitive circle of a net as wide as the figure's margins leave, its top at `top`.
NetFrame addPrimitive(Figure& figure, analysis::NetProjection projection, double top) {
    NetFrame net;
    net.projection = projection;
    net.radius = (figure.widthPt - 2 * MARGIN_PT) / 2;
    net.centre = {figure.widthPt / 2, top + net.radius};
    figure.paths.push_back(circleOfRadius(net, net.radius, 0.6));
    return net;
}

// A name outside a circle about `centre`, `out` from it towards (sx, sy) on the page: beside
// that point at the sides, over it at the top, under it at the bottom.
void addOutside(Figure& figure, FigurePoint centre, double out, double sx, double sy,
                std::string text, double size) {
    const double halfCapital = size / TEXT_PT * 2.5;
    addText(figure, {centre.x + sx * out, centre.y + sy * out + halfCapital + sy * halfCapital},
            std::move(text),
            sx > 0.5    ? TextAnchor::Left
            : sx < -0.5 ? TextAnchor::Right
                        : TextAnchor::Centre,
            size);
}

NetFrame addNet(Figure& figure, analysis::NetProjection projection, double top) {
    const NetFrame net = addPrimitive(figure, projection, top);
    const double r = net.radius;
    const FigurePoint c = net.centre;
    // Ticks every 10 degrees outside the rim, longer at the cardinal points, which are named.
    static constexpr const char* CARDINALS[] = {"N", "E", "S", "W"};
    for (int degrees = 0; degrees < 360; degrees += 10) {
        const double angle = degrees * std::numbers::pi / 180;
        const double sx = std::sin(angle), sy = -std::cos(angle);
        const double length = degrees % 90 == 0 ? NET_TICK_PT + 1.5 : NET_TICK_PT;
        figure.paths.push_back(
            {{{c.x + sx * r, c.y + sy * r}, {c.x + sx * (r + length), c.y + sy * (r + length)}},
             0.5});
        if (degrees % 90 == 0) {
            addOutside(figure, c, r + length + 2.5, sx, sy, CARDINALS[degrees / 90], TEXT_PT);
        }
    }
    figure.paths.push_back({{{c.x - TICK_PT, c.y}, {c.x + TICK_PT, c.y}}, 0.4});
    figure.paths.push_back({{{c.x, c.y - TICK_PT}, {c.x, c.y + TICK_PT}}, 0.4});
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
    // One pass more than there are points: the index wraps to 0, so the last stretch back to the
    // start is drawn as well.
    for (std::size_t i = 0; i <= circle.size(); ++i) {
        const analysis::NetPoint p = net.project(circle[i % circle.size()]);
        // When the hemisphere changes, the new point ends the old run and also starts the next
        // one, so the solid and dashed parts meet without a gap. The first pass has an empty run,
        // so the starting value of lower has no effect.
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
    // A run of one point has no length and is dropped.
    if (run.points.size() > 1) {
        figure.paths.push_back(run);
    }
}

// A confidence cone as a small circle; none where the scatter leaves no cone (a95 180), whose
// circle would shrink to a dot at the mean's antipode.
void addConfidenceCircle(Figure& figure, const NetFrame& net,
                         const std::vector<analysis::Direction>& circle, double a95Deg) {
    if (a95Deg < 180) {
        addCircle(figure, net, circle);
    }
}

// Filled on the lower hemisphere, open on the upper.
void addDirection(Figure& figure, const NetFrame& net, analysis::Direction direction,
                  MarkShape filled, MarkShape open, double size) {
    const analysis::NetPoint p = net.project(direction);
    figure.marks.push_back({net.at(p), p.lowerHemisphere ? filled : open, size});
}

Figure newFigure(double widthPt, double heightPt) {
    Figure figure;
    figure.widthPt = widthPt;
    figure.heightPt = heightPt;
    return figure;
}

std::string directionText(const analysis::Direction& d) {
    return "D " + numberText(d.declination, 1) + "  I " + numberText(d.inclination, 1);
}

// A step's points in both projections, in the unit shown, as page axes (right, up).
struct ProjectedStep {
    double hx, hy, vx, vy;
};

ProjectedStep projected(analysis::Vec3 v, int projection) {
    switch (projection) {
        case 2:
            return {v.y, v.x, v.y, v.z};
        case 3:
            return {v.y, v.x, -v.z, v.x};
        case 4:
            return {v.y, v.x, v.z, v.x};
        default:
            return {v.y, v.x, v.y, -v.z};
    }
}

// The unit a Zijderveld diagram's numbers are in, and how many of it make 1 A/m.
struct ShownUnit {
    double perAm = 1;
    std::string name;
};

// "10⁻⁹" and the like: a power of ten as a journal sets it.
std::string powerOfTen(int exponent) {
    static constexpr const char* DIGITS[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string digits;
    for (int rest = std::abs(exponent); digits.empty() || rest > 0; rest /= 10) {
        digits.insert(0, DIGITS[rest % 10]);
    }
    return "10" + std::string(exponent < 0 ? "⁻" : "") + digits;
}

// Magnetisation, the moment over the volume: in mA/m below 1 A/m, in A/m, kA/m, MA/m and GA/m
// above, so that a tick's number keeps to three digits; a magnetisation out of what any rock
// holds (under 1 µA/m, from 10¹² A/m on) in a power of ten of A/m. None at all in mA/m.
ShownUnit shownUnit(double largestAm) {
    if (!std::isfinite(largestAm) || !(largestAm > 0) || (largestAm >= 1e-6 && largestAm < 1)) {
        return {1000, "mA/m"};
    }
    const int thousands = static_cast<int>(std::floor(std::log10(largestAm) / 3 + 1e-12));
    static constexpr const char* PREFIXED[] = {"A/m", "kA/m", "MA/m", "GA/m"};
    const double perAm = std::pow(1000.0, -thousands);
    if (thousands >= 0 && thousands < 4) {
        return {perAm, PREFIXED[thousands]};
    }
    return {perAm, "× " + powerOfTen(3 * thousands) + " A/m"};
}

// The names of the axis ends per projection: right, left, top, bottom.
constexpr const char* AXIS_NAMES[4][4] = {{"E", "W", "N, Up", "S, Down"},
                                          {"E", "W", "N, Down", "S, Up"},
                                          {"E, Up", "W, Down", "N", "S"},
                                          {"E, Down", "W, Up", "N", "S"}};

}  // namespace

std::string specimenTitle(const specimens::Specimen& specimen,
                          specimens::CoordinateSystem coordinates) {
    return utf8Text(specimen.header.name) + ", " + std::string(coordinatesText(coordinates));
}

Figure zijderveldFigure(const specimens::Specimen& specimen,
                        specimens::CoordinateSystem coordinates, int projection,
                        const std::optional<DrawnFit>& fit, StepLabels labels,
                        FigureSetting setting) {
    Figure figure = newFigure(setting.widthPt, setting.widthPt);
    projection = std::clamp(projection, 1, 4);
    const auto& names = AXIS_NAMES[projection - 1];
    const std::vector<analysis::Vec3> steps = analysis::stepVectors(specimen, coordinates);
    double largest = 0;
    for (const analysis::Vec3& step : steps) {
        largest = std::max(largest, analysis::length(step));
    }
    const double perAm = 1 / static_cast<double>(specimen.header.v);
    const ShownUnit shown = shownUnit(largest * perAm);
    const double scale = shown.perAm * perAm;
    const auto split = [&](analysis::Vec3 v) { return projected(scale * v, projection); };
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    for (const analysis::Vec3& step : steps) {
        const ProjectedStep p = split(step);
        xMin = std::min({xMin, p.hx, p.vx}), xMax = std::max({xMax, p.hx, p.vx});
        yMin = std::min({yMin, p.hy, p.vy}), yMax = std::max({yMax, p.hy, p.vy});
    }
    // A little room around the steps, so that the names at the axis ends stay clear of them.
    // Steps all at the origin on a scale of 1 mA/m.
    const double span = largest > 0 ? std::max({xMax - xMin, yMax - yMin, 1e-30}) : 1;
    xMin -= 0.08 * span, xMax += 0.08 * span, yMin -= 0.08 * span, yMax += 0.08 * span;
    const double top = MARGIN_PT + 8, left = MARGIN_PT + 10, right = figure.widthPt - MARGIN_PT;
    const double bottom = figure.heightPt - MARGIN_PT - 6;
    AxisRange abscissa{xMin, xMax}, ordinate{yMin, yMax};
    const SharedTicks tickPlan =
        sharedTicks(abscissa, ordinate, right - left, bottom - top, NUMBER_PT);
    xMin = abscissa.low, xMax = abscissa.high, yMin = ordinate.low, yMax = ordinate.high;
    const double s = std::min((right - left) / (xMax - xMin), (bottom - top) / (yMax - yMin));
    // As tall as the axes need, no more; a diagram narrower than the column stands in its
    // middle.
    figure.heightPt = top + (yMax - yMin) * s + MARGIN_PT + 6;
    const double inset = (right - left - (xMax - xMin) * s) / 2;
    const auto at = [&](double x, double y) {
        return FigurePoint{left + inset + (x - xMin) * s, top + (yMax - y) * s};
    };
    figure.paths.push_back({{at(xMin, 0), at(xMax, 0)}, 0.5});
    figure.paths.push_back({{at(0, yMin), at(0, yMax)}, 0.5});
    const std::size_t firstDataPath = figure.paths.size();

    std::vector<FigurePoint> horizontal, vertical;
    for (const analysis::Vec3& v : steps) {
        const ProjectedStep p = split(v);
        horizontal.push_back(at(p.hx, p.hy));
        vertical.push_back(at(p.vx, p.vy));
    }
    addSeries(figure, horizontal, MarkShape::FilledCircle);
    addSeries(figure, vertical, MarkShape::OpenCircle);
    if (fit) {
        for (std::size_t i : fit->steps) {
            figure.marks.push_back({horizontal[i], MarkShape::Ring, 2 * MARK_PT});
            figure.marks.push_back({vertical[i], MarkShape::Ring, 2 * MARK_PT});
        }
    }
    if (fit && fit->fit.kind != analysis::FitKind::Plane && !fit->steps.empty()) {
        // A free line from the first fitted step's place along it to the last one's; an
        // anchored line from the origin to the first fitted step's place.
        const analysis::Vec3 axis = fit->fit.axis;
        const bool anchored = fit->fit.kind == analysis::FitKind::AnchoredLine;
        const analysis::Vec3 through = anchored ? analysis::Vec3{} : fit->fit.centreOfMass;
        const auto along = [&](std::size_t i) {
            return through + analysis::dot(steps[i] - through, axis) * axis;
        };
        const ProjectedStep a = split(anchored ? analysis::Vec3{} : along(fit->steps.back()));
        const ProjectedStep b = split(along(fit->steps.front()));
        figure.paths.push_back({{at(a.hx, a.hy), at(b.hx, b.hy)}, 0.8, true});
        figure.paths.push_back({{at(a.vx, a.vy), at(b.vx, b.vy)}, 0.8, true});
    }
    if (setting.captioned) {
        if (fit) {
            addText(figure, {MARGIN_PT, figure.heightPt - 6}, fit->label, TextAnchor::Left, 6);
        }
        addText(figure, {MARGIN_PT, MARGIN_PT - 8}, specimenTitle(specimen, coordinates));
    }
    // Each axis end named at its usual place, or where that covers a step or its line (the
    // steps reach the end) at the next: across the axis, then beyond its end.
    const std::span<const FigurePath> data(
        figure.paths.begin() + static_cast<std::ptrdiff_t>(firstDataPath), figure.paths.end());
    struct EndPlace {
        FigurePoint at;
        TextAnchor anchor;
    };
    const auto nameEnd = [&](const char* text, std::initializer_list<EndPlace> places) {
        FigureText name{places.begin()->at, text, TEXT_PT, places.begin()->anchor};
        for (const EndPlace& place : places) {
            const FigureText there{place.at, text, TEXT_PT, place.anchor};
            const FigureBox box = textBox(there);
            if (onPage(figure, box) && !overlapsDrawn(figure, box, data)) {
                name = there;
                break;
            }
        }
        figure.texts.push_back(std::move(name));
    };
    const FigurePoint east = at(xMax, 0), west = at(xMin, 0), north = at(0, yMax),
                      south = at(0, yMin);
    nameEnd(names[0], {{{east.x, east.y - 4}, TextAnchor::Right},
                       {{east.x, east.y + 10}, TextAnchor::Right},
                       {{east.x + 3, east.y + 2.5}, TextAnchor::Left}});
    nameEnd(names[1], {{{west.x, west.y - 4}, TextAnchor::Left},
                       {{west.x, west.y + 10}, TextAnchor::Left},
                       {{west.x - 3, west.y + 2.5}, TextAnchor::Right}});
    nameEnd(names[2], {{{north.x + 4, north.y + 6}, TextAnchor::Left},
                       {{north.x - 4, north.y + 6}, TextAnchor::Right},
                       {{north.x, north.y - 3}, TextAnchor::Centre}});
    nameEnd(names[3], {{{south.x + 4, south.y}, TextAnchor::Left},
                       {{south.x - 4, south.y}, TextAnchor::Right},
                       {{south.x, south.y + 8}, TextAnchor::Centre}});
    // Ticks at a round step, drawn first so that the numbers and the steps' names know them;
    // numbered where the number covers no axis, tick, step, line or word and stays on the
    // figure (in the panel, off its neighbour); the unit once, after the rightmost abscissa
    // number that has room for it. The steps' names go last, clear of all of them.
    const double step = tickPlan.step;
    const std::string& unit = shown.name;
    bool unitNamed = false;
    // A numbered tick as long as before; the others between the numbers shorter.
    const auto tickLength = [](int k, int every) { return k % every == 0 ? TICK_PT : MINOR_PT; };
    for (auto k = static_cast<int>(std::floor(xMax / step + 1e-9)); k * step >= xMin - step * 1e-9;
         --k) {
        const FigurePoint p = at(k * step, 0);
        const double length = tickLength(k, tickPlan.abscissaEvery);
        figure.paths.push_back({{{p.x, p.y - length}, {p.x, p.y + length}}, 0.4});
    }
    for (auto k = static_cast<int>(std::ceil(yMin / step - 1e-9)); k * step <= yMax + step * 1e-9;
         ++k) {
        const FigurePoint p = at(0, k * step);
        const double length = tickLength(k, tickPlan.ordinateEvery);
        figure.paths.push_back({{{p.x - length, p.y}, {p.x + length, p.y}}, 0.4});
    }
    const auto numbersFrom = static_cast<std::ptrdiff_t>(figure.texts.size());
    // A number alone by its digits' ink; with the unit, by the words' box.
    const auto fits = [&](const FigureText& text) {
        const bool digits = text.text.find_first_not_of("0123456789.") == std::string::npos;
        const FigureBox box = digits ? numberBox(text) : textBox(text);
        return onPage(figure, box) && !overlapsDrawn(figure, box, figure.paths);
    };
    // A number under its abscissa tick, or over it where the steps leave no room under it.
    for (auto k = static_cast<int>(std::floor(xMax / step + 1e-9)); k * step >= xMin - step * 1e-9;
         --k) {
        const FigurePoint p = at(k * step, 0);
        if (k == 0 || k % tickPlan.abscissaEvery != 0) {
            continue;
        }
        for (const double baseline : {p.y + TICK_PT + 7, p.y - TICK_PT - 1.5}) {
            FigureText number{
                {p.x, baseline}, numberText(std::fabs(k * step)), NUMBER_PT, TextAnchor::Centre};
            FigureText named{{textBox(number).left, baseline},
                             number.text + " " + unit,
                             NUMBER_PT,
                             TextAnchor::Left};
            if (!unitNamed && fits(named)) {
                figure.texts.push_back(std::move(named));
                unitNamed = true;
                break;
            }
            if (fits(number)) {
                figure.texts.push_back(std::move(number));
                break;
            }
        }
    }
    // A number left of its ordinate tick, or right of it.
    for (auto k = static_cast<int>(std::ceil(yMin / step - 1e-9)); k * step <= yMax + step * 1e-9;
         ++k) {
        const FigurePoint p = at(0, k * step);
        if (k == 0 || k % tickPlan.ordinateEvery != 0) {
            continue;
        }
        const std::string text = numberText(std::fabs(k * step));
        for (const FigureText& number :
             {FigureText{{p.x - TICK_PT - 1.5, p.y + 2}, text, NUMBER_PT, TextAnchor::Right},
              FigureText{{p.x + TICK_PT + 1.5, p.y + 2}, text, NUMBER_PT, TextAnchor::Left}}) {
            if (fits(number)) {
                figure.texts.push_back(number);
                break;
            }
        }
    }
    if (!unitNamed) {  // beside the abscissa's right end, where it covers nothing
        placeLabel(figure, at(xMax, 0), 3, unit, 6);
    }
    const auto namesFrom = static_cast<std::ptrdiff_t>(figure.texts.size());
    // The first and last steps named first, always; the others, with All, where a free place
    // is found, so that no name covers another. Every step named only where the series is
    // drawn whole: the names of a thinned series would cover one another, and finding each a
    // place would take as long as the steps are many.
    const auto name = [&](std::size_t i, LabelNeed need) {
        placeLabel(figure, horizontal[i], MARK_PT + 1.5,
                   utf8Text(trimmedLabel(specimen.lines[i].stepLabel)), 5.5, need, LabelOf::Marker);
    };
    if (labels != StepLabels::None && !horizontal.empty()) {
        name(0, LabelNeed::Always);
        if (horizontal.size() > 1) {
            name(horizontal.size() - 1, LabelNeed::Always);
        }
        if (labels == StepLabels::All && horizontal.size() <= THINNED_ABOVE_POINTS) {
            for (std::size_t i = 1; i + 1 < horizontal.size(); ++i) {
                name(i, LabelNeed::WhereFree);
            }
        }
    }
    // Written after the names, as a reader of the file meets them: the numbers and the unit
    // last.
    std::rotate(figure.texts.begin() + numbersFrom, figure.texts.begin() + namesFrom,
                figure.texts.end());
    return figure;
}

Figure stepNetFigure(const specimens::Specimen& specimen, specimens::CoordinateSystem coordinates,
                     analysis::NetProjection projection, const std::optional<DrawnFit>& fit,
                     FigureSetting setting) {
    Figure figure =
        newFigure(setting.widthPt,
                  setting.widthPt + (setting.captioned ? NET_BELOW_PT : NET_IN_PANEL_BELOW_PT));
    const NetFrame net = addNet(figure, projection, NET_TOP_PT);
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
            addDirection(figure, net, fit->fit.direction, MarkShape::Star, MarkShape::OpenStar, 7);
        }
    }
    if (setting.captioned) {
        if (fit) {
            addText(figure, {MARGIN_PT, figure.heightPt - 6 - FIT_LINE_PT}, fit->label,
                    TextAnchor::Left, 6);
        }
        addText(figure, {MARGIN_PT, MARGIN_PT - 6}, specimenTitle(specimen, coordinates));
    }
    return figure;
}

Figure decayFigure(const specimens::Specimen& specimen, FigureSetting setting) {
    Figure figure = newFigure(setting.widthPt, setting.widthPt * 0.75);
    const std::vector<analysis::Vec3> steps =
        analysis::stepVectors(specimen, specimens::CoordinateSystem::Specimen);
    std::vector<analysis::Treatment> treatments;
    double largest = 0;
    analysis::Treatment::Kind kind = analysis::Treatment::Kind::None;
    bool mixed = false;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        treatments.push_back(analysis::treatmentOf(specimen.lines[i].stepLabel));
        largest = std::max(largest, analysis::length(steps[i]));
        if (treatments.back().kind != analysis::Treatment::Kind::None) {
            mixed = mixed ||
                    (kind != analysis::Treatment::Kind::None && kind != treatments.back().kind);
            kind = treatments.back().kind;
        }
    }
    // A series cleaned both by fields and by heating has no one treatment axis: its steps
    // stand in their order (NRM 0), so that no millitesla is read as degrees.
    const auto xOf = [&](std::size_t i) {
        return mixed ? static_cast<double>(i) : treatments[i].value;
    };
    double xMax = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        xMax = std::max(xMax, xOf(i));
    }
    const double left = MARGIN_PT + 8, right = figure.widthPt - MARGIN_PT;
    const double top = MARGIN_PT + 10, bottom = figure.heightPt - MARGIN_PT;
    xMax = xMax > 0 ? xMax : 1;
    const auto at = [&](double x, double y) {
        return FigurePoint{left + x / xMax * (right - left), bottom - y * (bottom - top)};
    };
    figure.paths.push_back({{at(0, 1), at(0, 0), at(xMax, 0)}, 0.5});
    // Steps are counted whole.
    const double xStep = mixed ? std::max(1.0, roundStep(xMax)) : roundStep(xMax);
    for (double t = 0; t <= xMax + xStep * 1e-9; t += xStep) {
        const FigurePoint p = at(t, 0);
        figure.paths.push_back({{p, {p.x, p.y + TICK_PT}}, 0.4});
        addText(figure, {p.x, p.y + TICK_PT + 7}, numberText(t), TextAnchor::Centre, 6);
    }
    for (double t = 0; t <= 1 + 1e-9; t += 0.2) {
        const FigurePoint p = at(0, t);
        figure.paths.push_back({{p, {p.x - TICK_PT, p.y}}, 0.4});
        addText(figure, {p.x - TICK_PT - 1.5, p.y + 2}, numberText(t, 1), TextAnchor::Right, 6);
    }
    std::vector<FigurePoint> points;
    for (std::size_t i = 0; i < steps.size() && largest > 0; ++i) {
        points.push_back(at(xOf(i), analysis::length(steps[i]) / largest));
    }
    addSeries(figure, points, MarkShape::FilledSquare);
    const bool heating = kind == analysis::Treatment::Kind::Thermal;
    const auto mdf = analysis::medianDestructiveField(steps, treatments);
    if (mdf.ok() && largest > 0 && !mixed) {
        // Half of the first step's intensity, where the median destructive field is read.
        const double half = 0.5 * analysis::length(steps.front()) / largest;
        const FigurePoint corner = at(mdf->value, half);
        figure.paths.push_back({{at(0, half), corner, at(mdf->value, 0)}, 0.5, true});
        placeLabel(figure, corner, 3,
                   std::string(analysis::mdfName(mdf->kind)) + " " + numberText(mdf->value, 0) +
                       " " + std::string(analysis::treatmentUnit(mdf->kind)),
                   6);
    }
    addText(figure, {(left + right) / 2, bottom + 17},
            mixed ? "Step (fields and heating, in their order)"
            : kind == analysis::Treatment::Kind::AlternatingField ? "Peak field (mT)"
            : heating                                             ? "Temperature (°C)"
                                                                  : "Treatment",
            TextAnchor::Centre, 6);
    addText(figure, {left, top - 6}, "M/Mmax", TextAnchor::Centre, 6);
    if (setting.captioned) {
        addText(figure, {MARGIN_PT, MARGIN_PT - 8}, utf8Text(specimen.header.name));
    }
    return figure;
}

Figure siteNetFigure(const std::string& title, std::span<const SiteDirection> directions,
                     const std::optional<analysis::MeanDirection>& mean,
                     analysis::NetProjection projection, specimens::CoordinateSystem coordinates) {
    Figure figure = newFigure(COLUMN_WIDTH_PT, COLUMN_WIDTH_PT + NET_BELOW_PT);
    const NetFrame net = addNet(figure, projection, NET_TOP_PT);
    std::size_t planes = 0;
    for (const SiteDirection& d : directions) {
        if (d.plane) {
            ++planes;
            addCircle(figure, net, analysis::circleAbout(d.direction, 90, CIRCLE_POINTS));
        } else {
            addDirection(figure, net, d.direction, MarkShape::FilledCircle, MarkShape::OpenCircle,
                         MARK_PT);
        }
    }
    const std::size_t lines = directions.size() - planes;
    std::string legend = "n " + std::to_string(directions.size()) + " (" + std::to_string(lines) +
                         (lines == 1 ? " line, " : " lines, ") + std::to_string(planes) +
                         (planes == 1 ? " plane)" : " planes)");
    if (mean) {
        addConfidenceCircle(figure, net,
                            analysis::circleAbout(mean->direction, mean->a95Deg, CIRCLE_POINTS),
                            mean->a95Deg);
        addDirection(figure, net, mean->direction, MarkShape::Star, MarkShape::OpenStar, 8);
        legend += "  " + directionText(mean->direction) + "  a95 " + numberText(mean->a95Deg, 1) +
                  "  k " + (mean->k ? numberText(*mean->k, 1) : std::string("inf"));
    }
    addText(figure, {MARGIN_PT, figure.heightPt - 26}, legend, TextAnchor::Left, 6);
    addText(figure, {MARGIN_PT, figure.heightPt - 16}, std::string(coordinatesText(coordinates)),
            TextAnchor::Left, 6);
    addText(figure, {MARGIN_PT, MARGIN_PT - 6}, title);
    return figure;
}

Figure foldTestFigure(const std::string& title, const analysis::FoldTest& test) {
    Figure figure = newFigure(COLUMN_WIDTH_PT, COLUMN_WIDTH_PT * 0.8);
    const double left = MARGIN_PT + 8, right = figure.widthPt - MARGIN_PT;
    const double top = MARGIN_PT + 22, bottom = figure.heightPt - MARGIN_PT;
    const double first = analysis::UNTILTING_FIRST_PERCENT;
    const double last = analysis::UNTILTING_LAST_PERCENT;
    const auto at = [&](double percent, double y) {
        return FigurePoint{left + (percent - first) / (last - first) * (right - left),
                           bottom - y * (bottom - top)};
    };
    figure.paths.push_back({{at(first, 1), at(first, 0), at(last, 0)}, 0.5});
    figure.paths.push_back({{at(last, 0), at(last, 1)}, 0.5});
    for (double percent = 0; percent <= last; percent += 20) {
        const FigurePoint p = at(percent, 0);
        figure.paths.push_back({{p, {p.x, p.y + TICK_PT}}, 0.4});
        addText(figure, {p.x, p.y + TICK_PT + 7}, numberText(percent), TextAnchor::Centre, 6);
    }
    // Two quantities of one scale: t1 on the left ordinate, the cumulative fraction on the
    // right one.
    for (double y = 0; y <= 1 + 1e-9; y += 0.2) {
        const FigurePoint l = at(first, y), r = at(last, y);
        figure.paths.push_back({{l, {l.x - TICK_PT, l.y}}, 0.4});
        figure.paths.push_back({{r, {r.x + TICK_PT, r.y}}, 0.4});
        addText(figure, {l.x - TICK_PT - 1.5, l.y + 2}, numberText(y, 1), TextAnchor::Right, 6);
        addText(figure, {r.x + TICK_PT + 1.5, r.y + 2}, numberText(y, 1), TextAnchor::Left, 6);
    }
    addText(figure, {left, top - 6}, "τ1", TextAnchor::Centre, 6);
    addText(figure, {right, top - 6}, "cumulative fraction", TextAnchor::Right, 6);
    const auto curve = [&](const analysis::UntiltingCurve& t1, double width) {
        FigurePath path{{}, width};
        for (std::size_t i = 0; i < t1.size(); ++i) {
            path.points.push_back(at(first + static_cast<double>(i), t1[i]));
        }
        figure.paths.push_back(std::move(path));
    };
    for (const analysis::UntiltingCurve& sample : test.sampleCurves) {
        curve(sample, 0.2);
    }
    curve(test.t1, 1.0);
    // The cumulative distribution as steps: the share of pseudo-samples at or below each value.
    FigurePath cumulative{{at(first, 0)}, 0.6};
    const double runs = static_cast<double>(test.bootstrapBest.size());
    for (std::size_t i = 0; i < test.bootstrapBest.size(); ++i) {
        const double percent = test.bootstrapBest[i];
        cumulative.points.push_back(at(percent, static_cast<double>(i) / runs));
        cumulative.points.push_back(at(percent, static_cast<double>(i + 1) / runs));
    }
    cumulative.points.push_back(at(last, 1));
    figure.paths.push_back(std::move(cumulative));
    for (const int bound : {test.lowPercent, test.highPercent}) {
        figure.paths.push_back({{at(bound, 0), at(bound, 1)}, 0.5, true});
    }
    addText(figure, {right, bottom + 17}, "Untilting (%)", TextAnchor::Right, 6);
    addText(figure, {MARGIN_PT, MARGIN_PT + 6},
            "τ1: data (thick), bootstrap samples (thin); steps: the samples' best untilting",
            TextAnchor::Left, 5);
    addText(figure, {MARGIN_PT, MARGIN_PT - 6}, title);
    return figure;
}

namespace {

constexpr double GRATICULE_DEG = 30;

// An equal-area map of one hemisphere of the globe on a net: its geographic pole at the
// centre; seen from above the north pole longitude 0 is at the bottom and east is
// anticlockwise, seen from above the south pole 0 is at the top and east clockwise.
struct GlobeMap {
    NetFrame net;
    bool north = true;
    // The direction on the net of a point of the globe; on the lower hemisphere of the net
    // when the point is on the hemisphere shown.
    analysis::Direction onNet(analysis::GeographicPoint p) const {
        return north ? analysis::Direction{180 - p.longitudeDeg, p.latitudeDeg}
                     : analysis::Direction{p.longitudeDeg, -p.latitudeDeg};
    }
    FigurePoint at(analysis::GeographicPoint p) const { return net.at(net.project(onNet(p))); }
    bool shows(analysis::GeographicPoint p) const { return (p.latitudeDeg >= 0) == north; }
};

// Points of the globe as unit vectors: declination = longitude, inclination = latitude.
analysis::Vec3 globeVector(analysis::GeographicPoint p) {
    return analysis::unitVector({p.longitudeDeg, p.latitudeDeg});
}

analysis::GeographicPoint globePoint(analysis::Direction d) {
    return {d.inclination, d.declination};
}

GlobeMap addGlobe(Figure& figure, bool north, double top) {
    GlobeMap map{addPrimitive(figure, analysis::NetProjection::EqualArea, top), north};
    const double pole = north ? 90 : -90;
    for (double colatitude = GRATICULE_DEG; colatitude < 90; colatitude += GRATICULE_DEG) {
        const double r = map.net.radius * std::sqrt(1 - std::cos(colatitude * analysis::DEGREE));
        figure.paths.push_back(circleOfRadius(map.net, r, 0.3));
    }
    for (double longitude = 0; longitude < 360; longitude += GRATICULE_DEG) {
        figure.paths.push_back({{map.at({pole, longitude}), map.at({0, longitude})}, 0.3});
    }
    const struct {
        double longitude;
        const char* text;
    } labels[] = {{0, "0°"}, {90, "90°E"}, {180, "180°"}, {270, "90°W"}};
    for (const auto& label : labels) {
        const FigurePoint rim = map.at({0, label.longitude});
        const double r = map.net.radius;
        addOutside(figure, map.net.centre, r + 3, (rim.x - map.net.centre.x) / r,
                   (rim.y - map.net.centre.y) / r, label.text, 6);
    }
    addText(figure, {figure.widthPt - MARGIN_PT, figure.heightPt - 6},
            north ? "equal-area, north pole at the centre" : "equal-area, south pole at the centre",
            TextAnchor::Right, 6);
    return map;
}

std::string latitudeText(double degrees) {
    return numberText(std::fabs(degrees), 1) + (degrees < 0 ? " S" : " N");
}

std::string longitudeText(double degrees) {
    const double east = std::remainder(degrees, 360.0);
    return numberText(std::fabs(east), 1) + (east < 0 ? " W" : " E");
}

}  // namespace

Figure poleMapFigure(const std::string& title, std::span<const analysis::GeographicPoint> vgps,
                     analysis::GeographicPoint site,
                     const std::optional<analysis::Palaeopole>& palaeopole) {
    Figure figure = newFigure(COLUMN_WIDTH_PT, COLUMN_WIDTH_PT + 32);
    const analysis::GeographicPoint centre =
        palaeopole ? palaeopole->position
                   : (vgps.empty() ? analysis::GeographicPoint{90, 0} : vgps.front());
    // The map's top: room for the title and the longitude over the rim.
    const GlobeMap map = addGlobe(figure, centre.latitudeDeg >= 0, MARGIN_PT + 10);
    const analysis::Vec3 towards = globeVector(centre);
    int reversed = 0;
    for (const analysis::GeographicPoint& vgp : vgps) {
        const analysis::Vec3 v = globeVector(vgp);
        const bool other = analysis::dot(v, towards) < 0;
        reversed += other ? 1 : 0;
        const analysis::GeographicPoint drawn =
            other ? globePoint(*analysis::directionOf(-v)) : vgp;
        // A pole beyond the equator of the map is seen through the globe, open.
        const bool filled = !other && map.shows(drawn);
        figure.marks.push_back(
            {map.at(drawn), filled ? MarkShape::FilledCircle : MarkShape::OpenCircle, MARK_PT});
    }
    if (map.shows(site)) {
        figure.marks.push_back({map.at(site), MarkShape::FilledSquare, MARK_PT});
    }
    std::string sitesLine = "sites at " + latitudeText(site.latitudeDeg) + ", " +
                            longitudeText(site.longitudeDeg) + " (square); " +
                            std::to_string(vgps.size()) + " VGP" + (vgps.size() == 1 ? "" : "s");
    if (reversed > 0) {
        sitesLine += ", " + std::to_string(reversed) + " reversed as antipodes (open)";
    }
    addText(figure, {MARGIN_PT, figure.heightPt - 24}, sitesLine, TextAnchor::Left, 6);
    if (palaeopole) {
        std::vector<analysis::Direction> circle;
        for (const analysis::Direction& d : analysis::circleAbout(
                 {palaeopole->position.longitudeDeg, palaeopole->position.latitudeDeg},
                 palaeopole->a95Deg, CIRCLE_POINTS)) {
            circle.push_back(map.onNet(globePoint(d)));
        }
        addConfidenceCircle(figure, map.net, circle, palaeopole->a95Deg);
        figure.marks.push_back({map.at(palaeopole->position), MarkShape::Star, 8});
        addText(figure, {MARGIN_PT, figure.heightPt - 15},
                "pole " + latitudeText(palaeopole->position.latitudeDeg) + ", " +
                    longitudeText(palaeopole->position.longitudeDeg) + "  A95 " +
                    numberText(palaeopole->a95Deg, 1) + "  K " +
                    (palaeopole->k ? numberText(*palaeopole->k, 1) : std::string("inf")) + "  N " +
                    std::to_string(palaeopole->n),
                TextAnchor::Left, 6);
    }
    addText(figure, {MARGIN_PT, MARGIN_PT - 6}, title);
    return figure;
}

}  // namespace exchange

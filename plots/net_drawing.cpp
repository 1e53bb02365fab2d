/*
 * Turns declinations and inclinations into window points of the stereogram and draws its net,
 * markers and circles there. netPoint projects the ringed directions and the circles, while the
 * ticks get their distances from tickDistance, so the two have to agree on the formula of either
 * net. The view supplies origin and radius, and nothing is kept between calls. A negative
 * inclination counts as the upper hemisphere; the horizontal plane itself goes with the lower.
 */
#include "plots/net_drawing.h"

#include <cmath>
#include <vector>

#include "analysis/nets.h"
#include "platform/cp866_literal.h"
#include "plots/plot_screen.h"

namespace plots {

using platform::DosColour;

namespace {

constexpr DosColour NET_COLOUR = DosColour::LightBlue;
constexpr DosColour TICK_COLOUR = DosColour::LightGreen;
constexpr DosColour LOWER_COLOUR = DosColour::LightBlue;
constexpr DosColour UPPER_COLOUR = DosColour::LightRed;
constexpr DosColour TEXT_COLOUR = DosColour::White;
constexpr float TICK_RADIUS = 15;
constexpr float RING_RADIUS = 110;
constexpr float RINGED_MARKER_RADIUS = 40;
// Chords of 5 degrees: round at any size of the net, and long enough to show the dashes.
constexpr int CIRCLE_POINTS = 72;
// The letter N is printed only while the top of the net lies below this and its centre
// within the window's width.
constexpr int NORTH_LABEL_TOP = 6500;
constexpr int NORTH_LABEL_RIGHT = 9100;

double sine(double degrees) {
    return std::sin(degrees * measure::RAD_PER_DEG);
}

double cosine(double degrees) {
    return std::cos(degrees * measure::RAD_PER_DEG);
}

// nearbyint takes halves to the even neighbour in the default rounding mode, so 2.5 becomes 2,
// whereas floor(x + 0.5) in netPoint makes it 3. Swapping one for the other would move some points
// by a unit.
float nearest(double value) {
    return static_cast<float>(std::nearbyint(value));
}

// Where a tick of inclination 90 - |90 - v| lies from the centre, on the far side for v
// above 90.
double tickDistance(int v, bool equalArea) {
    // The tangent carries its own sign: v = 30, 60, 90, 120 and 150 give about 0.577, 0.268, 0,
    // -0.268 and -0.577 of the radius.
    if (!equalArea) {
        return std::tan((45 - v / 2.0) * measure::RAD_PER_DEG);
    }
    // With declination 0 and radius 1 the projected y is the distance itself. The inclination is
    // folded back here, v = 120 giving 60, so the far side gets its sign at the end.
    const double share =
        analysis::projectOnNet({0, 90.0 - std::abs(90 - v)}, analysis::NetProjection::EqualArea, 1)
            .y;
    return v > 90 ? -share : share;
}

}  // namespace

platform::WindowPoint netPoint(const PlotView& view, const measure::Direction& direction,
                               bool equalArea) {
    const double radius = view.netRadius;
    // Equals tan(45 - |I| / 2): an inclination of 30 gives 0.866 / 1.5 = 0.577, 0 gives 1 on the
    // primitive circle and 90 gives the centre. The absolute value puts a direction and its mirror
    // image across the horizontal plane on one point.
    double t = cosine(direction.inclination) / (std::fabs(sine(direction.inclination)) + 1);
    if (equalArea) {
        t = analysis::projectOnNet({0, direction.inclination}, analysis::NetProjection::EqualArea,
                                   1)
                .y;
    }
    return {
        static_cast<float>(view.originX +
                           std::floor(radius * t * sine(direction.declination) + 0.5)),
        static_cast<float>(view.originY +
                           std::floor(radius * t * cosine(direction.declination) + 0.5)),
    };
}

platform::WindowPoint primitivePoint(const PlotView& view, double declination) {
    return {nearest(view.originX + view.netRadius * sine(declination)),
            nearest(view.originY + view.netRadius * cosine(declination))};
}

measure::Direction netDirection(const analysis::Direction& direction) {
    return {static_cast<float>(direction.declination), static_cast<float>(direction.inclination)};
}

void drawPrimitiveCircle(platform::GraphicsScreen& graphics, const PlotView& view) {
    graphics.drawCircle({static_cast<float>(view.originX), static_cast<float>(view.originY)},
                        view.netRadius, NET_COLOUR);
}

void drawNetTicks(platform::GraphicsScreen& graphics, const PlotView& view, bool equalArea) {
    const double radius = view.netRadius;
    for (int v = 30; v <= 150; v += 30) {
        const double r = radius * tickDistance(v, equalArea);
        graphics.drawCircle({nearest(view.originX + r), static_cast<float>(view.originY)},
                            TICK_RADIUS, TICK_COLOUR);
        graphics.drawCircle({static_cast<float>(view.originX), nearest(view.originY + r)},
                            TICK_RADIUS, TICK_COLOUR);
    }
    // Here w is counted from the x axis and not from north; the multiples of 30 make the same set
    // of strokes either way.
    for (int w = 0; w < 360; w += 30) {
        graphics.drawLine(
            {nearest(view.originX + radius * cosine(w)), nearest(view.originY + radius * sine(w))},
            {nearest(view.originX + 0.95 * radius * cosine(w)),
             nearest(view.originY + 0.95 * radius * sine(w))},
            TICK_COLOUR);
    }
}

std::uint16_t pathStyle(const measure::Direction& direction) {
    return direction.inclination < 0 ? platform::DASHED_LINE : platform::SOLID_LINE;
}

void drawDirectionMarker(platform::GraphicsScreen& graphics, platform::WindowPoint point,
                         float radius, const measure::Direction& direction) {
    if (direction.inclination < 0) {
        drawOpenCircle(graphics, point, radius, UPPER_COLOUR);
    } else {
        drawDisc(graphics, point, radius, LOWER_COLOUR);
    }
}

void drawRingedDirection(platform::GraphicsScreen& graphics, const PlotView& view,
                         const measure::Direction& direction, DosColour colour, bool equalArea) {
    const platform::WindowPoint point = netPoint(view, direction, equalArea);
    graphics.drawCircle(point, RING_RADIUS, colour);
    if (direction.inclination < 0) {
        drawOpenCircle(graphics, point, RINGED_MARKER_RADIUS, colour);
    } else {
        drawDisc(graphics, point, RINGED_MARKER_RADIUS, colour);
    }
}

void drawCircleOnNet(platform::GraphicsScreen& graphics, const PlotView& view,
                     const analysis::Direction& centre, double angleDeg, DosColour colour,
                     bool equalArea) {
    const std::vector<analysis::Direction> circle =
        analysis::circleAbout(centre, angleDeg, CIRCLE_POINTS);
    // The modulo joins the last point to the first and so closes the circle; an empty result draws
    // nothing. A chord crossing the horizontal plane takes the style of the end it starts from.
    for (std::size_t i = 0; i < circle.size(); ++i) {
        const measure::Direction from = netDirection(circle[i]);
        const measure::Direction to = netDirection(circle[(i + 1) % circle.size()]);
        graphics.drawLine(netPoint(view, from, equalArea), netPoint(view, to, equalArea), colour,
                          pathStyle(from));
    }
}

void printNetName(platform::TextScreen& text, bool equalArea, TextCell at) {
    text.locate(at.row, at.column);
    text.setColour(TICK_COLOUR);
    text.print(equalArea ? "Равноплощадная"_cp866 : "Равноугольная"_cp866);
}

void printNorth(platform::TextScreen& text, const PlotView& view) {
    const int top = view.originY + view.netRadius;
    if (top < 0 || top >= NORTH_LABEL_TOP || view.originX < 0 ||
        view.originX >= NORTH_LABEL_RIGHT) {
        return;
    }
    // The bounds above keep the row between 1 and 25: a top of 0 gives 6500 / 270 + 1 = 25.07, so
    // row 25, and 6499 gives row 1. Rows count downwards while window y grows upwards, hence the
    // subtraction.
    const int row =
        static_cast<int>(std::nearbyint(static_cast<float>(NORTH_LABEL_TOP - top) / 270 + 1));
    text.locate(row, view.originX / 127 + 8);
    text.setColour(TEXT_COLOUR);
    text.print("N");
    text.newLine();
}

}  // namespace plots

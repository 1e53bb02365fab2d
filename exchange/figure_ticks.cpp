#include "exchange/figure_ticks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "exchange/figure_font.h"

namespace exchange {
namespace {

// Room between two numbers: on the abscissa as wide as the widest of them, on the ordinate a
// point over their height.
constexpr double NUMBER_LEADING_PT = 1;
// Numbers beyond this many of a step are not looked for.
constexpr int MOST_NUMBERS = 1000;

// The next round step below `step`: 5 from 10, 2 from 5, 1 from 2.
double finer(double step) {
    const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double factor = step / power;
    return factor > 4.5 ? 2 * power : factor > 1.5 ? power : 0.5 * power;
}

double coarser(double step) {
    const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double factor = step / power;
    return factor > 4.5 ? 10 * power : factor > 1.5 ? 5 * power : 2 * power;
}

// The whole multiples of `step` in the range, 0 left out.
int numbered(const AxisRange& range, double step) {
    const auto above = static_cast<int>(std::floor(range.high / step + 1e-9));
    const auto below = static_cast<int>(std::floor(-range.low / step + 1e-9));
    return std::max(above, 0) + std::max(below, 0);
}

bool divides(double step, double multiple) {
    const double ratio = multiple / step;
    return std::fabs(ratio - std::round(ratio)) < 1e-6;
}

// The numbered step of one axis: the largest round step up to `longest` that numbers it
// twice with its numbers clear of each other (`readable`); where none does, the finest
// readable one, the axis lengthened to its second number on the side it reaches further to.
template <typename Readable>
double numberedStep(AxisRange& range, double longest, Readable readable) {
    double step = longest;
    while (!readable(step)) {
        step = coarser(step);
    }
    double finest = step;
    for (double candidate = step; readable(candidate); candidate = finer(candidate)) {
        if (numbered(range, candidate) >= 2) {
            return candidate;
        }
        finest = candidate;
    }
    if (-range.low > range.high) {
        range.low = std::min(range.low, -2 * finest);
    } else {
        range.high = std::max(range.high, 2 * finest);
    }
    return finest;
}

}  // namespace

double roundStep(double range) {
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

std::string tickNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", std::fabs(value) < 1e-12 ? 0.0 : value);
    return text;
}

SharedTicks sharedTicks(AxisRange& abscissa, AxisRange& ordinate, double widthPt, double heightPt,
                        double numberPt) {
    const double xSpan = abscissa.high - abscissa.low, ySpan = ordinate.high - ordinate.low;
    const double pointsPerUnit = std::min(widthPt / xSpan, heightPt / ySpan);
    const double longest = roundStep(std::max(xSpan, ySpan));
    const double numberTallPt =
        (FIGURE_FONT_ASCENT_EM + FIGURE_FONT_DESCENT_EM) * numberPt + NUMBER_LEADING_PT;
    const double x = numberedStep(abscissa, longest, [&](double step) {
        double widest = 0;
        const double reach = std::max(std::fabs(abscissa.low), std::fabs(abscissa.high));
        // The numbers there are, or the two a lengthened axis will carry.
        const double last = std::max(2.0, std::floor(reach / step + 1e-9));
        for (int k = 1; k <= last && k <= MOST_NUMBERS; ++k) {
            widest = std::max(widest, advanceEm(tickNumber(k * step)) * numberPt);
        }
        return step * pointsPerUnit >= 2 * widest;
    });
    const double y = numberedStep(
        ordinate, longest, [&](double step) { return step * pointsPerUnit >= numberTallPt; });
    // The largest round step both numbered steps are whole multiples of.
    double tick = std::min(x, y);
    while (!divides(tick, std::max(x, y))) {
        tick = finer(tick);
    }
    return {tick, static_cast<int>(std::lround(x / tick)), static_cast<int>(std::lround(y / tick))};
}

}  // namespace exchange

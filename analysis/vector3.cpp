/*
 * Converts between vectors and directions and measures angles. normalised decides what has a
 * direction, and directionOf and angleBetween pass its empty answer on.
 */
#include "analysis/vector3.h"

#include <algorithm>

namespace analysis {

std::optional<Vec3> normalised(Vec3 a) {
    const double size = length(a);
    // The negated test also catches NaN; a length that overflows to infinity is refused as well.
    if (!(size > 0) || !std::isfinite(size)) {
        return std::nullopt;
    }
    return (1 / size) * a;
}

std::optional<Direction> directionOf(Vec3 v) {
    const auto unit = normalised(v);
    if (!unit) {
        return std::nullopt;
    }
    double declination = std::atan2(unit->y, unit->x) / DEGREE;
    if (declination < 0) {
        declination += 360;
    }
    // A tiny negative angle plus 360 can round to 360 itself, which becomes 0 here.
    if (declination >= 360) {
        declination -= 360;
    }
    // Rounding can push z just past 1, where asin gives NaN.
    return Direction{declination, std::asin(std::clamp(unit->z, -1.0, 1.0)) / DEGREE};
}

Vec3 unitVector(Direction direction) {
    const double d = direction.declination * DEGREE;
    const double i = direction.inclination * DEGREE;
    return {std::cos(i) * std::cos(d), std::cos(i) * std::sin(d), std::sin(i)};
}

std::optional<double> angleBetween(Vec3 a, Vec3 b) {
    const auto ua = normalised(a);
    const auto ub = normalised(b);
    if (!ua || !ub) {
        return std::nullopt;
    }
    // atan2 of the cross and dot products stays accurate for small and near-opposite angles.
    return std::atan2(length(cross(*ua, *ub)), dot(*ua, *ub)) / DEGREE;
}

}  // namespace analysis

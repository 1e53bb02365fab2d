/*
 * Places directions on a flat net and generates circles for it. circleAbout works on the sphere
 * and returns directions, so its points still have to go through projectOnNet.
 */
#include "analysis/nets.h"

#include <algorithm>
#include <cmath>

namespace analysis {

NetPoint projectOnNet(Direction direction, NetProjection projection, double radius) {
    // Both hemispheres fold onto one disc; only the returned flag tells them apart. Inclination 30
    // lies at 0.707 of the radius in equal area, 0.577 otherwise.
    const double inclination = std::abs(direction.inclination) * DEGREE;
    const double share = projection == NetProjection::EqualArea
                             ? std::sqrt(std::max(0.0, 1 - std::sin(inclination)))
                             : std::tan((90 * DEGREE - inclination) / 2);
    const double r = radius * share;
    const double d = direction.declination * DEGREE;
    return {r * std::sin(d), r * std::cos(d), direction.inclination >= 0};
}

std::vector<Direction> circleAbout(Direction centre, double angleDeg, int count) {
    const Vec3 c = unitVector(centre);
    // An axis well away from c keeps the cross product from vanishing.
    const Vec3 other = std::abs(c.z) < 0.9 ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
    const Vec3 e1 = *normalised(cross(c, other));
    const Vec3 e2 = cross(c, e1);
    const double angle = angleDeg * DEGREE;
    std::vector<Direction> points;
    points.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
    for (int i = 0; i < count; ++i) {
        // Stops short of a full turn, so the first point is not repeated: four points lie at 0,
        // 90, 180 and 270 degrees.
        const double t = 2 * std::numbers::pi * i / count;
        const Vec3 p =
            std::cos(angle) * c + std::sin(angle) * (std::cos(t) * e1 + std::sin(t) * e2);
        points.push_back(*directionOf(p));
    }
    return points;
}

}  // namespace analysis

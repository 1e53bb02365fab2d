/*
 * Builds direction vectors and turns them, converting degrees to radians for the math library.
 */
#include "platform/instrument/sim_geometry.h"

#include <cmath>
#include <numbers>

namespace platform::instrument {
namespace {

double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

}  // namespace

Vec3 unitVector(double declinationDeg, double inclinationDeg) {
    double d = radians(declinationDeg);
    double i = radians(inclinationDeg);
    return {std::cos(i) * std::cos(d), std::cos(i) * std::sin(d), std::sin(i)};
}

Vec3 rotatedAbout(Vec3 vector, Vec3 axis, double angleDeg) {
    // Rodrigues' formula.
    double c = std::cos(radians(angleDeg));
    double s = std::sin(radians(angleDeg));
    // The axis must have length 1. For x turned 90 degrees about z, c is 0 and s is 1, which
    // leaves cross(z, x) = y.
    return c * vector + s * cross(axis, vector) + (1 - c) * dot(axis, vector) * axis;
}

}  // namespace platform::instrument

// Vectors and directions in double precision. Axes: x toward declination 0, y toward 90,
// z downward.
#pragma once

#include <cmath>
#include <numbers>
#include <optional>

namespace analysis {

inline constexpr double DEGREE = std::numbers::pi / 180;

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator-(Vec3 a) {
    return {-a.x, -a.y, -a.z};
}
inline Vec3 operator*(double k, Vec3 a) {
    return {k * a.x, k * a.y, k * a.z};
}
inline Vec3& operator+=(Vec3& a, Vec3 b) {
    return a = a + b;
}
inline Vec3& operator-=(Vec3& a, Vec3 b) {
    return a = a - b;
}
inline double dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double length(Vec3 a) {
    return std::sqrt(dot(a, a));
}

// The vector divided by its length; nothing for the zero vector.
std::optional<Vec3> normalised(Vec3 a);

struct Direction {
    double declination = 0;  // degrees, 0 up to 360
    double inclination = 0;  // degrees, positive downward
};

// D = atan2(y, x) mod 360, I = asin(z / |v|); nothing for the zero vector.
std::optional<Direction> directionOf(Vec3 v);
Vec3 unitVector(Direction direction);
// Degrees, 0 to 180; nothing when either vector is zero.
std::optional<double> angleBetween(Vec3 a, Vec3 b);

}  // namespace analysis

// Vectors of the simulated specimens, in double precision: x toward declination 0, y toward
// declination 90, z downward; angles in degrees.
#pragma once

namespace platform::instrument {

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 p, Vec3 q) {
    return {p.x + q.x, p.y + q.y, p.z + q.z};
}
inline Vec3 operator*(double k, Vec3 p) {
    return {k * p.x, k * p.y, k * p.z};
}
inline double dot(Vec3 p, Vec3 q) {
    return p.x * q.x + p.y * q.y + p.z * q.z;
}
inline Vec3 cross(Vec3 p, Vec3 q) {
    return {p.y * q.z - p.z * q.y, p.z * q.x - p.x * q.z, p.x * q.y - p.y * q.x};
}

// The unit vector of a declination and an inclination.
Vec3 unitVector(double declinationDeg, double inclinationDeg);
// The vector turned by the angle about the unit axis, counter-clockwise seen from its tip.
Vec3 rotatedAbout(Vec3 vector, Vec3 axis, double angleDeg);

}  // namespace platform::instrument

// Directions on a net of radius R0: x east (right), y north (up), the lower hemisphere
// (inclination >= 0) drawn filled and the upper open; and the circles drawn on it.
#pragma once

#include <vector>

#include "analysis/vector3.h"

namespace analysis {

enum class NetProjection {
    EqualAngle,  // stereographic (Wulff): r = R0 tan((90 - |I|) / 2), the program's stereogram
    EqualArea,   // Lambert (Schmidt): r = R0 sqrt(1 - |sin I|)
};

struct NetPoint {
    double x = 0, y = 0;
    bool lowerHemisphere = true;
};

NetPoint projectOnNet(Direction direction, NetProjection projection, double radius);

// `count` directions evenly around the small circle of `angleDeg` about `centre`, starting
// anywhere: an a95 cone about a mean, or with 90 degrees the great circle of a pole (drawn
// solid where it is on the lower hemisphere and dashed on the upper).
std::vector<Direction> circleAbout(Direction centre, double angleDeg, int count);

}  // namespace analysis

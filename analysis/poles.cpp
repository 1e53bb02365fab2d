#include "analysis/poles.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/means.h"
#include "analysis/polarity.h"

namespace analysis {
namespace {

// A point on the globe as a unit vector: the direction of declination = longitude and
// inclination = latitude (x toward 0 E on the equator, z toward the north pole).
Direction asDirection(GeographicPoint point) {
    return {point.longitudeDeg, point.latitudeDeg};
}

double longitudeFrom0To360(double degrees) {
    const double reduced = std::fmod(degrees, 360.0);
    return reduced < 0 ? reduced + 360 : reduced;
}

}  // namespace

VirtualPole virtualGeomagneticPole(Direction mean, std::optional<double> a95Deg,
                                   GeographicPoint site) {
    const double inc = mean.inclination * DEGREE;
    const double dec = mean.declination * DEGREE;
    const double siteLat = site.latitudeDeg * DEGREE;
    // p: the angular distance from the site to the pole, 0 to 180 degrees.
    const double p = std::atan2(2 * std::cos(inc), std::sin(inc));
    const double sinPoleLat = std::clamp(
        std::sin(siteLat) * std::cos(p) + std::cos(siteLat) * std::sin(p) * std::cos(dec), -1.0,
        1.0);
    const double poleLat = std::asin(sinPoleLat);
    const double cosPoleLat = std::cos(poleLat);
    // At the geographic pole every longitude is the pole's; 0 from the site's meridian.
    const double beta =
        cosPoleLat > 0 ? std::asin(std::clamp(std::sin(p) * std::sin(dec) / cosPoleLat, -1.0, 1.0))
                       : 0.0;
    const double longitude = std::cos(p) >= std::sin(siteLat) * sinPoleLat
                                 ? site.longitudeDeg + beta / DEGREE
                                 : site.longitudeDeg + 180 - beta / DEGREE;
    VirtualPole pole;
    pole.position = {poleLat / DEGREE, longitudeFrom0To360(longitude)};
    pole.palaeolatitudeDeg = std::atan2(std::sin(inc), 2 * std::cos(inc)) / DEGREE;
    if (a95Deg) {
        const double cosP = std::cos(p);
        pole.dpDeg = *a95Deg * (1 + 3 * cosP * cosP) / 2;
        if (std::abs(mean.inclination) < 90) {
            pole.dmDeg = *a95Deg * std::sin(p) / std::cos(inc);
        }
    }
    return pole;
}

Result<Palaeopole> palaeopole(std::span<const GeographicPoint> poles) {
    std::vector<Vec3> units;
    units.reserve(poles.size());
    for (const GeographicPoint& pole : poles) {
        units.push_back(unitVector(asDirection(pole)));
    }
    const std::vector<bool> principal = onPrincipalSide(units);
    const auto onAxisSide = static_cast<std::size_t>(std::ranges::count(principal, true));
    // The side of fewer poles is turned; of two equal sides the one off the northern axis.
    const bool turnPrincipalSide = onAxisSide * 2 < poles.size();
    std::vector<Direction> directions;
    directions.reserve(poles.size());
    int antipodes = 0;
    for (std::size_t i = 0; i < poles.size(); ++i) {
        const bool turned = principal[i] == turnPrincipalSide;
        antipodes += turned ? 1 : 0;
        directions.push_back(*directionOf(turned ? -units[i] : units[i]));
    }
    const auto mean = fisherMean(directions);
    if (!mean.ok()) {
        return mean.refusal;
    }
    return Palaeopole{
        {mean->direction.inclination, longitudeFrom0To360(mean->direction.declination)},
        mean->a95Deg,
        mean->k,
        mean->n(),
        antipodes};
}

}  // namespace analysis

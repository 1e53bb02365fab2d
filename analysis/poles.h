// Virtual geomagnetic poles of site means and the palaeopole of a set of sites (Butler 1992,
// appendix A; the pole as the Fisher mean of the sites' poles).
#pragma once

#include <optional>
#include <span>

#include "analysis/result.h"
#include "analysis/vector3.h"

namespace analysis {

struct GeographicPoint {
    double latitudeDeg = 0;   // -90 to 90, north positive
    double longitudeDeg = 0;  // east positive
};

struct VirtualPole {
    GeographicPoint position;  // longitude 0 up to 360
    // The semi-axes of the pole's oval of confidence, along the great circle to the site and
    // across it; nothing without an a95 (a site of one specimen) and dm nothing at I = +-90.
    std::optional<double> dpDeg, dmDeg;
    double palaeolatitudeDeg = 0;  // atan(tan I / 2)
};

// The pole of a site mean direction seen from the site. `a95Deg` is the mean's confidence
// angle, nothing when the mean is of one specimen.
VirtualPole virtualGeomagneticPole(Direction mean, std::optional<double> a95Deg,
                                   GeographicPoint site);

struct Palaeopole {
    GeographicPoint position;  // longitude 0 up to 360
    double a95Deg = 0;         // A95; 180 when the scatter leaves no confidence cone
    std::optional<double> k;   // K; nothing when every pole agrees exactly
    int n = 0;
    int antipodes = 0;  // poles of the minority polarity, taken as their antipodes
};

// The Fisher mean of the poles as unit vectors, the minority polarity (split by the principal
// axis; on a tie the southern side) turned to its antipodes first. At least two poles.
Result<Palaeopole> palaeopole(std::span<const GeographicPoint> poles);

}  // namespace analysis

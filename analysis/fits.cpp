/*
 * Fits a line or a plane to steps through the eigenvectors of a sum of outer products. fitSteps
 * checks the input and takes the mean, then hands over to lineFit or planeFit. Each fills the
 * upper triangle, decomposes it and reads the sorted result: the first vector is a line's axis,
 * the last a plane's pole.
 */
#include "analysis/fits.h"

#include <algorithm>
#include <cmath>

#include "analysis/symmetric_eigen.h"

namespace analysis {
namespace {

// An eigenvalue this small beside the largest is rounding, not spread.
constexpr double NO_SPREAD = 1e-12;

bool allFinite(std::span<const Vec3> steps) {
    return std::all_of(steps.begin(), steps.end(), [](const Vec3& v) {
        return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
    });
}

Vec3 meanOf(std::span<const Vec3> steps) {
    Vec3 sum;
    for (const Vec3& v : steps) {
        sum += v;
    }
    return (1.0 / static_cast<double>(steps.size())) * sum;
}

double degrees(double radians) {
    return radians / DEGREE;
}

// Rounding can leave a zero eigenvalue slightly negative.
std::array<double, 3> clampedValues(const Eigensystem& eigen) {
    return {std::max(eigen.values[0], 0.0), std::max(eigen.values[1], 0.0),
            std::max(eigen.values[2], 0.0)};
}

Result<Fit> lineFit(std::span<const Vec3> steps, FitKind kind, const Vec3& centre) {
    // An anchored line measures its spread from the origin, so the mean is not subtracted.
    const Vec3 about = kind == FitKind::Line ? centre : Vec3{};
    Matrix3 t{};
    for (const Vec3& v : steps) {
        addOuterProduct(t, v - about);
    }
    const Eigensystem eigen = symmetricEigensystem(t);
    const auto l = clampedValues(eigen);
    // Also guards the division by l[0] below.
    if (!(l[0] > 0)) {
        return Refusal::NoDirection;
    }
    Vec3 axis = eigen.vectors[0];
    double sense = dot(axis, steps.front() - steps.back());
    // An eigenvector's sign is arbitrary. When first minus last gives no sense, as when both are
    // equal, the centre of mass decides.
    if (sense == 0) {
        sense = dot(axis, centre);
    }
    if (sense < 0) {
        axis = -axis;
    }
    Fit fit;
    fit.kind = kind;
    fit.n = static_cast<int>(steps.size());
    fit.axis = axis;
    fit.direction = *directionOf(axis);
    // Eigenvalues 3, 1, 0 give atan(sqrt(1/3)), 30 degrees.
    fit.madDeg = degrees(std::atan(std::sqrt((l[1] + l[2]) / l[0])));
    fit.dangDeg = angleBetween(axis, centre);
    fit.centreOfMass = centre;
    return fit;
}

Result<Fit> planeFit(std::span<const Vec3> steps, const Vec3& centre) {
    Matrix3 t{};
    for (const Vec3& v : steps) {
        // Unit vectors give every step the same weight, whatever its intensity.
        const auto u = normalised(v);
        if (!u) {
            return Refusal::ZeroVector;
        }
        addOuterProduct(t, *u);
    }
    const Eigensystem eigen = symmetricEigensystem(t);
    const auto l = clampedValues(eigen);
    // With one axis only, the pole could turn freely about it. Passing also makes both divisors
    // below positive.
    if (!(l[1] > NO_SPREAD * l[0])) {
        return Refusal::NoDirection;
    }
    Vec3 pole = eigen.vectors[2];
    if (pole.z < 0) {
        pole = -pole;
    }
    Fit fit;
    fit.kind = FitKind::Plane;
    fit.n = static_cast<int>(steps.size());
    fit.axis = pole;
    fit.direction = *directionOf(pole);
    // Eigenvalues 2, 2, 1 give atan(1), 45 degrees.
    fit.madDeg = degrees(std::atan(std::sqrt(l[2] / l[1] + l[2] / l[0])));
    fit.centreOfMass = centre;
    return fit;
}

}  // namespace

int minimumSteps(FitKind kind) {
    return kind == FitKind::AnchoredLine ? 2 : 3;
}

Result<Fit> fitSteps(std::span<const Vec3> steps, FitKind kind) {
    // Comes before the mean, which divides by the count, and before lineFit takes the front and
    // back steps.
    if (static_cast<int>(steps.size()) < minimumSteps(kind)) {
        return Refusal::TooFewSteps;
    }
    if (!allFinite(steps)) {
        return Refusal::NoDirection;
    }
    const Vec3 centre = meanOf(steps);
    return kind == FitKind::Plane ? planeFit(steps, centre) : lineFit(steps, kind, centre);
}

}  // namespace analysis

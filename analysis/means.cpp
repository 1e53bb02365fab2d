#include "analysis/means.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace analysis {
namespace {

// The great-circle points stop moving when no point moves more than this in a sweep.
const double SETTLED_COSINE = std::cos(0.1 * DEGREE);
constexpr int MAX_SWEEPS = 1000;
constexpr double CANCELLED = 1e-12;

// The unit vector of plane `pole` nearest to `toward`; a direction along the pole has every
// point of the plane equally near, and one of them is taken.
Vec3 nearestOnPlane(Vec3 pole, Vec3 toward) {
    if (auto g = normalised(toward - dot(toward, pole) * pole)) {
        return *g;
    }
    const Vec3 other = std::abs(pole.z) < 0.9 ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
    return *normalised(cross(pole, other));
}

// cos a95 = 1 - ((N' - 1) / (k R)) (20^(1 / (N' - 1)) - 1), where (N' - 1) / k is the
// misfit N - R.
double a95From(double misfit, double r, double effectiveN) {
    const double cosine = 1 - (misfit / r) * (std::pow(20.0, 1 / (effectiveN - 1)) - 1);
    return cosine < 0 ? 180 : std::acos(std::min(cosine, 1.0)) / DEGREE;
}

Result<MeanDirection> meanFrom(Vec3 sum, int lines, int planes) {
    const double count = lines + planes;
    const double r = length(sum);
    const auto direction = directionOf(sum);
    // Unit vectors that cancel leave only their rounding.
    if (!direction || !(r > CANCELLED * count)) {
        return Refusal::NoDirection;
    }
    const double effectiveN = lines + planes / 2.0;
    const double rBounded = std::min(r, count);
    MeanDirection mean;
    mean.direction = *direction;
    mean.r = rBounded;
    mean.lines = lines;
    mean.planes = planes;
    const double misfit = count - rBounded;
    if (misfit > 0) {
        mean.k = (effectiveN - 1) / misfit;
        mean.a95Deg = a95From(misfit, rBounded, effectiveN);
    }
    return mean;
}

}  // namespace

Result<MeanDirection> fisherMean(std::span<const Direction> directions) {
    return combinedMean(directions, {});
}

Result<MeanDirection> combinedMean(std::span<const Direction> lines,
                                   std::span<const Direction> planePoles) {
    const int m = static_cast<int>(lines.size());
    const int n = static_cast<int>(planePoles.size());
    if (m + n / 2.0 <= 1) {
        return Refusal::TooFewSteps;
    }
    Vec3 lineSum;
    for (const Direction& line : lines) {
        lineSum += unitVector(line);
    }
    if (n == 0) {
        return meanFrom(lineSum, m, 0);
    }
    std::vector<Vec3> poles;
    poles.reserve(planePoles.size());
    for (const Direction& pole : planePoles) {
        poles.push_back(unitVector(pole));
    }
    // Without lines (or with lines that cancel) the sweep starts from D 180, I -45.
    const Vec3 start = normalised(lineSum).value_or(unitVector({180, -45}));
    std::vector<Vec3> points;
    points.reserve(poles.size());
    Vec3 sum = lineSum;
    for (const Vec3& pole : poles) {
        points.push_back(nearestOnPlane(pole, start));
        sum += points.back();
    }
    for (int sweep = 0; sweep < MAX_SWEEPS; ++sweep) {
        bool settled = true;
        for (std::size_t k = 0; k < poles.size(); ++k) {
            // U leaves out plane k's own point; its length does not matter for the nearest point.
            const Vec3 others = sum - points[k];
            const Vec3 moved = nearestOnPlane(poles[k], others);
            if (dot(moved, points[k]) < SETTLED_COSINE) {
                settled = false;
            }
            sum = others + moved;
            points[k] = moved;
        }
        if (settled) {
            break;
        }
    }
    // The running sum has gathered the rounding of every sweep; the mean uses a fresh one.
    sum = lineSum;
    for (const Vec3& point : points) {
        sum += point;
    }
    return meanFrom(sum, m, n);
}

}  // namespace analysis

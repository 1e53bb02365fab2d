/*
 * Tests whether two polarities share one mean direction. splitPolarities turns the reverse group
 * to its antipodes, so reversalTest can compare the groups as if they pointed the same way. It
 * reduces each to a Resultant, simulates the critical V_w from their k and sizes, and sets the
 * observed V_w against it. A positive test is then classed by the angle that would just have
 * failed.
 */
#include "analysis/reversal_test.h"

#include <algorithm>
#include <cmath>

#include "analysis/polarity.h"
#include "analysis/seeded_random.h"

namespace analysis {
namespace {

// A misfit N - R this small is the rounding of identical directions: k would be infinite.
constexpr double NO_SPREAD = 1e-12;

// The sum keeps its full length, because watsonV weights it by k; r is that length capped at the
// count.
struct Resultant {
    Vec3 sum;
    double r = 0;
    double k = 0;
};

std::optional<Resultant> resultantOf(Vec3 sum, std::size_t count) {
    const double n = static_cast<double>(count);
    const double r = std::min(length(sum), n);
    // The limit grows with n, as the rounding of a sum does, and the negated test also catches
    // NaN. Ten vectors with r 9.5 pass and give k = 9 / 0.5 = 18.
    if (!(n - r > NO_SPREAD * n)) {
        return std::nullopt;
    }
    return Resultant{sum, r, (n - 1) / (n - r)};
}

// V_w = 2 (k1 R1 + k2 R2 - |k1 R1_vec + k2 R2_vec|).
double watsonV(const Resultant& one, const Resultant& two) {
    // Parallel sums give 0 apart from rounding, and the value grows as they turn apart.
    return 2 * (one.k * one.r + two.k * two.r - length(one.k * one.sum + two.k * two.sum));
}

// The generator is taken by reference, so each sample continues the sequence where the last one
// stopped.
std::optional<Resultant> simulated(double kappa, std::size_t count, SeededRandom& random) {
    Vec3 sum;
    for (std::size_t i = 0; i < count; ++i) {
        sum += fisherDeviate(kappa, random);
    }
    return resultantOf(sum, count);
}

// The simulated V_w at index int(0.95 runs): N1 and N2 directions drawn about one mean with
// the k of each polarity, each V_w from the k estimated from its own sample. Nothing when a
// sample came out without spread.
std::optional<double> criticalV(const Resultant& one, std::size_t n1, const Resultant& two,
                                std::size_t n2, int runs, std::uint64_t seed) {
    SeededRandom random(seed);
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(runs));
    for (int run = 0; run < runs; ++run) {
        // Two separate statements fix the order of the draws; swapping them would change the
        // result for a given seed.
        const auto first = simulated(one.k, n1, random);
        const auto second = simulated(two.k, n2, random);
        if (!first || !second) {
            return std::nullopt;
        }
        values.push_back(watsonV(*first, *second));
    }
    std::sort(values.begin(), values.end());
    // The index stays below runs for any runs of at least 1, which reversalTest ensures: 50 runs
    // take index 47, and one run takes index 0.
    return values[static_cast<std::size_t>(0.95 * runs)];
}

// The angle gamma at which V_w would equal V_critical:
// R_w(gamma)^2 = (k1 R1)^2 + (k2 R2)^2 + 2 k1 R1 k2 R2 cos(gamma), R_w = S_w - V_critical / 2.
std::optional<double> criticalAngle(const Resultant& one, const Resultant& two, double vCritical) {
    const double a = one.k * one.r;
    const double b = two.k * two.r;
    // The right side is V_w for opposite sums, its largest value; beyond it no angle fits.
    if (vCritical > 2 * (a + b - std::abs(a - b))) {
        return std::nullopt;
    }
    const double rw = a + b - vCritical / 2;
    // With a = 100, b = 60 and a critical value of 20, rw is 150 and the cosine 8900 / 12000, or
    // about 42 degrees.
    const double cosine = (rw * rw - a * a - b * b) / (2 * a * b);
    return std::acos(std::clamp(cosine, -1.0, 1.0)) / DEGREE;
}

// Upper limits belong to the better class: exactly 5 is A, 10 is B and 20 is C.
ReversalClass classOf(std::optional<double> gammaCritical) {
    if (!gammaCritical || *gammaCritical > 20) {
        return ReversalClass::Indeterminate;
    }
    if (*gammaCritical > 10) {
        return ReversalClass::C;
    }
    return *gammaCritical > 5 ? ReversalClass::B : ReversalClass::A;
}

PolarityMean meanOf(const Resultant& resultant, std::size_t count) {
    return {directionOf(resultant.sum).value_or(Direction{}), resultant.k, resultant.r,
            static_cast<int>(count)};
}

}  // namespace

Polarities splitPolarities(std::span<const Direction> directions) {
    std::vector<Vec3> units;
    units.reserve(directions.size());
    for (const Direction& direction : directions) {
        units.push_back(unitVector(direction));
    }
    const std::vector<bool> normal = onPrincipalSide(units);
    Polarities polarities;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (normal[i]) {
            polarities.normal.push_back(units[i]);
        } else {
            // Negated here once, so later code must not turn the reverse vectors again.
            polarities.reverse.push_back(-units[i]);
        }
    }
    return polarities;
}

std::string_view reversalClassName(ReversalClass classification) {
    switch (classification) {
        case ReversalClass::A:
            return "A";
        case ReversalClass::B:
            return "B";
        case ReversalClass::C:
            return "C";
        case ReversalClass::Indeterminate:
            break;
    }
    return "indeterminate";
}

Result<ReversalTest> reversalTest(const Polarities& polarities, int runs, std::uint64_t seed) {
    const std::size_t n1 = polarities.normal.size();
    const std::size_t n2 = polarities.reverse.size();
    // The total is checked before the split: 1 and 1 are too few values, 3 and 0 are one polarity,
    // and 2 and 2 is the smallest accepted pair.
    if (n1 + n2 < 3 || runs < 1) {
        return Refusal::TooFewSteps;
    }
    if (n1 < 2 || n2 < 2) {
        return Refusal::OnePolarity;
    }
    Vec3 sum1;
    for (const Vec3& v : polarities.normal) {
        sum1 += v;
    }
    Vec3 sum2;
    for (const Vec3& v : polarities.reverse) {
        sum2 += v;
    }
    const auto one = resultantOf(sum1, n1);
    const auto two = resultantOf(sum2, n2);
    if (!one || !two) {
        return Refusal::NoSpread;
    }
    const auto vCritical = criticalV(*one, n1, *two, n2, runs, seed);
    const auto gamma = angleBetween(one->sum, two->sum);
    // Also covers a simulated sample without spread, which leaves no critical value.
    if (!vCritical || !gamma) {
        return Refusal::NoSpread;
    }
    ReversalTest test;
    test.normal = meanOf(*one, n1);
    test.reverse = meanOf(*two, n2);
    test.gammaDeg = *gamma;
    test.vW = watsonV(*one, *two);
    test.vCritical = *vCritical;
    test.gammaCriticalDeg = criticalAngle(*one, *two, test.vCritical);
    // Equality passes. A failed test skips classOf, though its critical angle is still reported.
    test.positive = test.vW <= test.vCritical;
    if (test.positive) {
        test.classification = classOf(test.gammaCriticalDeg);
    }
    return test;
}

}  // namespace analysis

// The reversal test of McFadden and McElhinny (1990) with Watson's V_w: whether the normal
// directions and the antipodes of the reversed ones share one mean, judged by a Monte Carlo
// simulation of two Fisher samples about a common mean.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "analysis/result.h"
#include "analysis/vector3.h"

namespace analysis {

// Unit vectors split by the principal axis: `normal` on the side of that axis taken in the
// lower hemisphere, `reverse` the others turned to their antipodes.
struct Polarities {
    std::vector<Vec3> normal;
    std::vector<Vec3> reverse;
};

Polarities splitPolarities(std::span<const Direction> directions);

struct PolarityMean {
    Direction direction;
    double k = 0;
    double r = 0;
    int n = 0;
};

enum class ReversalClass { A, B, C, Indeterminate };

// "A", "B", "C", "indeterminate".
std::string_view reversalClassName(ReversalClass classification);

struct ReversalTest {
    PolarityMean normal;
    PolarityMean reverse;  // of the antipodes
    double gammaDeg = 0;   // between the two means
    double vW = 0;
    double vCritical = 0;  // the simulated V_w at index int(0.95 runs), ascending
    // Nothing when V_critical is beyond what any angle between the means reaches.
    std::optional<double> gammaCriticalDeg;
    bool positive = false;                        // V_w <= V_critical
    std::optional<ReversalClass> classification;  // of a positive test only
};

// At least 3 directions, 2 of each polarity, neither polarity's directions all identical;
// runs >= 1. The same seed gives the same V_critical.
Result<ReversalTest> reversalTest(const Polarities& polarities, int runs, std::uint64_t seed);

}  // namespace analysis

/*
 * Finds the untilting that groups directions best and bounds it by resampling. foldTest has
 * UntiltedDirections rotate every direction once for each percentage, then asks it for the curve
 * of the whole set and of each pseudo-sample. bestUntilting reduces each curve to one percentage,
 * and verdictOf compares the bounds taken from the sorted percentages with 0 and 100.
 */
#include "analysis/fold_test.h"

#include <algorithm>
#include <cmath>

#include "analysis/rotation.h"
#include "analysis/seeded_random.h"
#include "analysis/symmetric_eigen.h"

namespace analysis {
namespace {

// Values of t1 this close to the largest count as equal: rounding, not grouping.
constexpr double T1_ROUNDING = 1e-12;

// A bedding as the rotation it stands for: a level bed of any dip direction is one, and a
// negative dip is the opposite dip direction.
struct Attitude {
    double dipDirectionDeg = 0;
    double dipDeg = 0;
    bool operator==(const Attitude&) const = default;
};

// Brings equal rotations to equal numbers, so that they can be compared exactly: dip direction 90
// with dip -30 becomes 270 with 30, and a zero dip loses its dip direction.
Attitude attitudeOf(const BeddedDirection& direction) {
    if (direction.dipDeg == 0) {
        return {};
    }
    const bool reversed = direction.dipDeg < 0;
    // std::fmod keeps the sign of its argument, so a negative azimuth needs a full turn added: -90
    // becomes 270.
    const double azimuth = std::fmod(direction.dipDirectionDeg + (reversed ? 180 : 0), 360.0);
    return {azimuth < 0 ? azimuth + 360 : azimuth, std::abs(direction.dipDeg)};
}

// Needs at least one direction because of front(); foldTest checks the size first.
bool oneAttitude(std::span<const BeddedDirection> directions) {
    const Attitude first = attitudeOf(directions.front());
    return std::all_of(directions.begin(), directions.end(),
                       [&](const BeddedDirection& d) { return attitudeOf(d) == first; });
}

// Row s holds every direction untilted by UNTILTING_FIRST_PERCENT + s percent, so that a
// pseudo-sample only picks rows' entries.
class UntiltedDirections {
  public:
    explicit UntiltedDirections(std::span<const BeddedDirection> directions)
        : count_(directions.size()), vectors_(UNTILTING_STEPS * count_) {
        for (std::size_t i = 0; i < count_; ++i) {
            const BeddedDirection& d = directions[i];
            const Vec3 v = unitVector(d.geographic);
            for (int s = 0; s < UNTILTING_STEPS; ++s) {
                // Row 0 is -0.1 of the dip, row 10 none of it, row 110 all of it and row 130 1.2
                // of it.
                const double share = (UNTILTING_FIRST_PERCENT + s) / 100.0;
                vectors_[s * count_ + i] =
                    rotateByTrig(v, trigOf(untiltingAngles(d.dipDirectionDeg, share * d.dipDeg)));
            }
        }
    }

    // An index drawn twice adds its direction twice. The indices must be below count_, and at
    // least one is needed for the division.
    UntiltingCurve curve(std::span<const std::size_t> drawn) const {
        UntiltingCurve t1(UNTILTING_STEPS);
        const double share = 1.0 / static_cast<double>(drawn.size());
        for (int s = 0; s < UNTILTING_STEPS; ++s) {
            const Vec3* row = &vectors_[s * count_];
            Matrix3 t{};
            for (const std::size_t i : drawn) {
                addOuterProduct(t, row[i]);
            }
            t1[s] = share * symmetricEigensystem(t).values[0];
        }
        return t1;
    }

  private:
    // Must stay declared before vectors_, whose initialiser reads it.
    std::size_t count_;
    std::vector<Vec3> vectors_;
};

// Bounds are inclusive: 80 to 110 is pre-folding, -5 to 40 post-folding, 20 to 70 syn-folding, and
// -5 to 105 holds both 0 and 100 and decides nothing.
FoldVerdict verdictOf(int low, int high) {
    const bool holdsFull = low <= 100 && 100 <= high;
    const bool holdsNone = low <= 0 && 0 <= high;
    if (holdsFull && holdsNone) {
        return FoldVerdict::Indeterminate;
    }
    if (holdsFull) {
        return FoldVerdict::PreFolding;
    }
    return holdsNone ? FoldVerdict::PostFolding : FoldVerdict::SynFolding;
}

}  // namespace

std::string_view foldVerdictName(FoldVerdict verdict) {
    switch (verdict) {
        case FoldVerdict::PreFolding:
            return "pre-folding";
        case FoldVerdict::PostFolding:
            return "post-folding";
        case FoldVerdict::SynFolding:
            return "syn-folding";
        case FoldVerdict::Indeterminate:
            break;
    }
    return "indeterminate";
}

// The curve must not be empty. Its index is turned back into a percentage, so entry 110 answers
// 100.
int bestUntilting(const UntiltingCurve& curve) {
    const double largest = *std::max_element(curve.begin(), curve.end());
    const auto best = std::find_if(curve.begin(), curve.end(),
                                   [&](double t1) { return t1 >= largest - T1_ROUNDING; });
    return UNTILTING_FIRST_PERCENT + static_cast<int>(best - curve.begin());
}

Result<FoldTest> foldTest(std::span<const BeddedDirection> directions, int runs,
                          std::uint64_t seed) {
    if (directions.size() < 3 || runs < 1) {
        return Refusal::TooFewSteps;
    }
    if (oneAttitude(directions)) {
        return Refusal::OneBedding;
    }
    const UntiltedDirections untilted(directions);
    std::vector<std::size_t> drawn(directions.size());
    FoldTest test;
    test.n = static_cast<int>(directions.size());
    // Drawing each index once gives the curve of the data themselves; it must be taken before the
    // runs overwrite the indices.
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        drawn[i] = i;
    }
    test.t1 = untilted.curve(drawn);
    test.bestUntiltingPercent = bestUntilting(test.t1);
    // One generator serves all the runs in turn, so the seed fixes every draw.
    SeededRandom random(seed);
    test.bootstrapBest.reserve(static_cast<std::size_t>(runs));
    for (int run = 0; run < runs; ++run) {
        for (std::size_t& i : drawn) {
            i = random.below(directions.size());
        }
        UntiltingCurve curve = untilted.curve(drawn);
        test.bootstrapBest.push_back(bestUntilting(curve));
        // The curve is moved away only after its best untilting has been read.
        if (run < FOLD_CURVES_KEPT) {
            test.sampleCurves.push_back(std::move(curve));
        }
    }
    // The bounds are read by rank, so the sort must come first; afterwards bootstrapBest no longer
    // lines up with sampleCurves. For 100 runs the ranks are 2 and 97, and for one run both are 0.
    std::sort(test.bootstrapBest.begin(), test.bootstrapBest.end());
    test.lowPercent = test.bootstrapBest[static_cast<std::size_t>(0.025 * runs)];
    test.highPercent = test.bootstrapBest[static_cast<std::size_t>(0.975 * runs)];
    test.verdict = verdictOf(test.lowPercent, test.highPercent);
    return test;
}

}  // namespace analysis

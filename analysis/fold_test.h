// The fold test of Tauxe and Watson (1994): the untilting at which the directions of beds
// of different attitude group best, and its bootstrap bounds.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "analysis/result.h"
#include "analysis/vector3.h"

namespace analysis {

// One direction in geographic co-ordinates with the bedding of its specimen.
struct BeddedDirection {
    Direction geographic;
    double dipDirectionDeg = 0;
    double dipDeg = 0;
};

inline constexpr int UNTILTING_FIRST_PERCENT = -10;
inline constexpr int UNTILTING_LAST_PERCENT = 120;
inline constexpr int UNTILTING_STEPS = UNTILTING_LAST_PERCENT - UNTILTING_FIRST_PERCENT + 1;
// The pseudo-samples whose curves are kept for the figure: the first ones drawn.
inline constexpr int FOLD_CURVES_KEPT = 20;

enum class FoldVerdict { PreFolding, PostFolding, SynFolding, Indeterminate };

// "pre-folding", "post-folding", "syn-folding", "indeterminate".
std::string_view foldVerdictName(FoldVerdict verdict);

// t1, the largest eigenvalue of (1/N) sum x x^T, at each untilting from
// UNTILTING_FIRST_PERCENT to UNTILTING_LAST_PERCENT in steps of 1 %.
using UntiltingCurve = std::vector<double>;

struct FoldTest {
    int n = 0;
    UntiltingCurve t1;
    int bestUntiltingPercent = 0;
    std::vector<int> bootstrapBest;            // each pseudo-sample's best untilting, ascending
    std::vector<UntiltingCurve> sampleCurves;  // of the first FOLD_CURVES_KEPT pseudo-samples
    int lowPercent = 0;                        // bootstrapBest[int(0.025 runs)]
    int highPercent = 0;                       // bootstrapBest[int(0.975 runs)]
    FoldVerdict verdict = FoldVerdict::Indeterminate;
};

// The best untilting of a curve: that of its largest t1, the first where several are equal
// to within rounding.
int bestUntilting(const UntiltingCurve& curve);

// At least 3 directions and two beddings that differ (one bedding turns every direction
// alike, so that t1 cannot change); runs >= 1. The same seed gives the same bounds.
Result<FoldTest> foldTest(std::span<const BeddedDirection> directions, int runs,
                          std::uint64_t seed);

}  // namespace analysis

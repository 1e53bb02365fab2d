/*
 * Runs the fold test on three sets of bedded directions and holds its curve, best untilting,
 * bounds and verdict against reference numbers. foldTest takes the directions, a number of
 * bootstrap runs and a seed, and answers with a result or a refusal, so ok() is asserted before a
 * result is read. Further tests cover repeatability, refused input and the tie rule of
 * bestUntilting on a hand-made curve.
 */
#include "analysis/fold_test.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/field_directions.h"

namespace {

using analysis::BeddedDirection;
using analysis::FoldVerdict;
using analysis::Refusal;
using testing_support::POST_FOLDING;
using testing_support::PRE_FOLDING;
using testing_support::SYN_FOLDING;

// The curve holds one value per whole percent from -10 upward, so 50 % sits at index 60. A percent
// below the first wraps to a huge unsigned index, and at() throws rather than read outside the
// curve.
double t1At(const analysis::FoldTest& test, int percent) {
    return test.t1.at(static_cast<std::size_t>(percent - analysis::UNTILTING_FIRST_PERCENT));
}

// The sets and PmagPy's bounds for them: support/field_directions.h.
TEST(FoldTest, AgreesWithPmagPyOnThreeFoldings) {
    struct Case {
        const char* what;
        const std::vector<BeddedDirection>* directions;
        std::array<double, 5> t1;  // PmagPy's at -10, 0, 50, 100 and 120 %
        int best;
        int low, high;  // PmagPy's bounds, the middle of what its seeds gave
        FoldVerdict verdict;
    };
    const Case cases[] = {
        {"pre",
         &PRE_FOLDING,
         {0.758374009873, 0.786747238412, 0.912136601938, 0.958214870156, 0.944197780571},
         96,
         84,
         105,
         FoldVerdict::PreFolding},
        {"syn",
         &SYN_FOLDING,
         {0.849610397241, 0.870473105911, 0.925706823796, 0.874499798359, 0.824194198125},
         52,
         35,
         71,
         FoldVerdict::SynFolding},
        {"post",
         &POST_FOLDING,
         {0.928449334908, 0.931667517818, 0.876219131459, 0.722058037141, 0.645019398850},
         2,
         -10,
         19,
         FoldVerdict::PostFolding},
    };
    // 1,000 pseudo-samples move a bound by a percent or two from seed to seed.
    constexpr int NOISE = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto test = analysis::foldTest(*c.directions, 1000, 1);
        ASSERT_TRUE(test.ok());
        EXPECT_EQ(test->n, 22);
        const int percents[] = {-10, 0, 50, 100, 120};
        for (std::size_t i = 0; i < c.t1.size(); ++i) {
            // No random draw enters t1, so it is held nearly to the last of its twelve decimals,
            // while the bootstrap bounds get NOISE.
            EXPECT_NEAR(t1At(*test, percents[i]), c.t1[i], 1e-11) << percents[i] << " %";
        }
        EXPECT_EQ(test->bestUntiltingPercent, c.best);
        EXPECT_NEAR(test->lowPercent, c.low, NOISE);
        EXPECT_NEAR(test->highPercent, c.high, NOISE);
        // The verdict follows from which untilting the bounds enclose: 84 to 105 holds 100 (pre),
        // -10 to 19 holds 0 (post), 35 to 71 holds neither (syn). A shift of NOISE changes none of
        // these.
        EXPECT_EQ(test->verdict, c.verdict);
        EXPECT_EQ(test->bootstrapBest.size(), 1000U);
        EXPECT_TRUE(std::is_sorted(test->bootstrapBest.begin(), test->bootstrapBest.end()));
        EXPECT_EQ(test->sampleCurves.size(), std::size_t{analysis::FOLD_CURVES_KEPT});
    }
}

TEST(FoldTest, TheSeedRepeatsTheBounds) {
    const auto first = analysis::foldTest(SYN_FOLDING, 200, 7);
    const auto again = analysis::foldTest(SYN_FOLDING, 200, 7);
    const auto other = analysis::foldTest(SYN_FOLDING, 200, 8);
    ASSERT_TRUE(first.ok() && again.ok() && other.ok());
    // The whole list of runs is compared, because two seeds can easily agree on bounds that are
    // whole percents.
    EXPECT_EQ(first->bootstrapBest, again->bootstrapBest);
    EXPECT_NE(first->bootstrapBest, other->bootstrapBest);
    // One run: both bounds are its one best untilting.
    const auto once = analysis::foldTest(SYN_FOLDING, 1, 1);
    ASSERT_TRUE(once.ok());
    EXPECT_EQ(once->lowPercent, once->highPercent);
}

TEST(FoldTest, RefusesWhatCannotBeTested) {
    const std::vector<BeddedDirection> two(PRE_FOLDING.begin(), PRE_FOLDING.begin() + 2);
    EXPECT_EQ(analysis::foldTest(two, 1000, 1).refusal, Refusal::TooFewSteps);
    // Zero runs share the refusal of too few directions.
    EXPECT_EQ(analysis::foldTest(PRE_FOLDING, 0, 1).refusal, Refusal::TooFewSteps);
    // One limb only: untilting turns every direction alike, t1 stays as it is.
    const std::vector<BeddedDirection> oneLimb(PRE_FOLDING.begin(), PRE_FOLDING.begin() + 9);
    EXPECT_EQ(analysis::foldTest(oneLimb, 1000, 1).refusal, Refusal::OneBedding);
    // Level beds of any dip direction are one bedding; so are a dip of -35 toward 270 and
    // one of 35 toward 90.
    std::vector<BeddedDirection> level = {{{10, 40}, 0, 0}, {{20, 40}, 90, 0}, {{30, 40}, 180, 0}};
    EXPECT_EQ(analysis::foldTest(level, 1000, 1).refusal, Refusal::OneBedding);
    std::vector<BeddedDirection> opposite = {
        {{10, 40}, 90, 35}, {{20, 40}, 270, -35}, {{30, 40}, 450, 35}};
    // 450 wraps to 90, so the three beds are one plane written in three ways.
    EXPECT_EQ(analysis::foldTest(opposite, 1000, 1).refusal, Refusal::OneBedding);
}

TEST(FoldTest, BestUntiltingIsTheFirstOfEqualMaxima) {
    // Index i stands for i - 10 percent. The bumps at 40 and 90 are too small to count, so index 0
    // wins and the answer is -10.
    analysis::UntiltingCurve flat(analysis::UNTILTING_STEPS, 0.5);
    flat[40] = 0.5 + 1e-14;  // rounding, not a better grouping
    flat[90] = 0.5 + 1e-14;
    EXPECT_EQ(analysis::bestUntilting(flat), -10);
    // A real rise does count: of the equal maxima at 60 and 70 the first wins, 60 - 10 = 50.
    flat[60] = 0.6;
    flat[70] = 0.6;
    EXPECT_EQ(analysis::bestUntilting(flat), 50);
}

}  // namespace

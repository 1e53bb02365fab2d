#include "analysis/fold_test.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using analysis::BeddedDirection;
using analysis::FoldVerdict;
using analysis::Refusal;

// Three sets of 22 directions in geographic co-ordinates, drawn from a Fisher distribution
// (k 30) about D 20, I 45 and tilted with beds dipping 35 toward 90, 50 toward 265 and 20
// toward 180 after the magnetisation was acquired at 100 %, 50 % and 0 % of the folding.
// PmagPy (commit 5ab547be) on the same values: t1 from pmag.dotilt_V and pmag.doprinc, and
// ipmag.bootstrap_fold_test with 1,000 runs gave, for random seeds 1 to 5 (post: 1 to 3),
// the bounds pre 83-84 to 105-106, syn 34-36 to 70-71, post -10 to 18-19.
const std::vector<BeddedDirection> PRE_FOLDING = {
    {{329.0, 55.3}, 90, 35}, {{353.5, 54.3}, 90, 35}, {{350.4, 48.2}, 90, 35},
    {{12.4, 43.3}, 90, 35},  {{350.6, 34.7}, 90, 35}, {{351.5, 22.5}, 90, 35},
    {{339.6, 52.3}, 90, 35}, {{328.0, 47.3}, 90, 35}, {{331.5, 60.6}, 90, 35},
    {{42.8, 7.7}, 265, 50},  {{47.9, 9.3}, 265, 50},  {{36.3, 19.3}, 265, 50},
    {{45.5, 10.8}, 265, 50}, {{38.6, 3.9}, 265, 50},  {{28.3, 17.6}, 265, 50},
    {{36.0, 10.6}, 265, 50}, {{25.4, 10.1}, 265, 50}, {{49.6, 10.1}, 265, 50},
    {{10.8, 22.6}, 180, 20}, {{13.4, 25.7}, 180, 20}, {{24.5, 25.7}, 180, 20},
    {{10.8, 39.3}, 180, 20},
};
const std::vector<BeddedDirection> SYN_FOLDING = {
    {{346.2, 49.4}, 90, 35},  {{4.3, 41.1}, 90, 35},   {{336.6, 51.4}, 90, 35},
    {{304.3, 58.6}, 90, 35},  {{12.1, 49.5}, 90, 35},  {{12.9, 34.5}, 90, 35},
    {{27.4, 47.0}, 90, 35},   {{17.3, 56.0}, 90, 35},  {{0.6, 49.1}, 90, 35},
    {{25.8, 35.7}, 265, 50},  {{19.9, 20.4}, 265, 50}, {{24.6, 32.3}, 265, 50},
    {{63.4, 18.4}, 265, 50},  {{27.1, 41.4}, 265, 50}, {{47.2, 26.9}, 265, 50},
    {{30.6, 19.8}, 265, 50},  {{13.8, 7.7}, 265, 50},  {{29.8, 24.4}, 265, 50},
    {{359.7, 32.8}, 180, 20}, {{13.6, 29.9}, 180, 20}, {{358.5, 44.9}, 180, 20},
    {{6.5, 44.5}, 180, 20},
};
const std::vector<BeddedDirection> POST_FOLDING = {
    {{48.8, 41.1}, 90, 35},  {{5.9, 42.2}, 90, 35},    {{350.3, 50.4}, 90, 35},
    {{1.8, 25.7}, 90, 35},   {{23.6, 47.3}, 90, 35},   {{40.8, 44.1}, 90, 35},
    {{21.8, 35.6}, 90, 35},  {{8.5, 64.9}, 90, 35},    {{33.3, 45.0}, 90, 35},
    {{29.3, 46.7}, 265, 50}, {{19.2, 43.0}, 265, 50},  {{35.5, 42.8}, 265, 50},
    {{40.6, 51.5}, 265, 50}, {{8.1, 61.4}, 265, 50},   {{14.9, 40.8}, 265, 50},
    {{22.6, 32.2}, 265, 50}, {{346.4, 55.1}, 265, 50}, {{10.2, 33.6}, 265, 50},
    {{16.6, 36.0}, 180, 20}, {{18.7, 40.3}, 180, 20},  {{11.5, 18.4}, 180, 20},
    {{39.8, 40.2}, 180, 20},
};

double t1At(const analysis::FoldTest& test, int percent) {
    return test.t1.at(static_cast<std::size_t>(percent - analysis::UNTILTING_FIRST_PERCENT));
}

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
            EXPECT_NEAR(t1At(*test, percents[i]), c.t1[i], 1e-11) << percents[i] << " %";
        }
        EXPECT_EQ(test->bestUntiltingPercent, c.best);
        EXPECT_NEAR(test->lowPercent, c.low, NOISE);
        EXPECT_NEAR(test->highPercent, c.high, NOISE);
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
    EXPECT_EQ(analysis::foldTest(opposite, 1000, 1).refusal, Refusal::OneBedding);
}

TEST(FoldTest, BestUntiltingIsTheFirstOfEqualMaxima) {
    analysis::UntiltingCurve flat(analysis::UNTILTING_STEPS, 0.5);
    flat[40] = 0.5 + 1e-14;  // rounding, not a better grouping
    flat[90] = 0.5 + 1e-14;
    EXPECT_EQ(analysis::bestUntilting(flat), -10);
    flat[60] = 0.6;
    flat[70] = 0.6;
    EXPECT_EQ(analysis::bestUntilting(flat), 50);
}

}  // namespace

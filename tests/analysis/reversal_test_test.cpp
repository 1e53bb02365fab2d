/*
 * Checks the reversal test on a set whose two polarities are nearly antipodal and on one whose
 * polarities are not. Directions pass through splitPolarities first; reversalTest then compares
 * the two group means and simulates a critical value from the number of runs and the seed.
 * Statistics of the data are held to 1e-9, simulated ones to a wider tolerance or to equality
 * between runs of one seed.
 */
#include "analysis/reversal_test.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/field_directions.h"

namespace {

using analysis::Direction;
using analysis::Refusal;
using analysis::ReversalClass;
using testing_support::NEAR_ANTIPODAL;
using testing_support::NOT_ANTIPODAL;

// PmagPy (commit 5ab547be), pmag.flip, pmag.fisher_mean and pmag.vfunc on the same values,
// and ipmag.reversal_test_MM1990 with 5,000 runs for random seeds 1 to 10: critical angles
// 13.41 to 13.87 (positive, C) for the first set, 13.60 to 14.06 for the second (negative).
TEST(ReversalTest, AgreesWithPmagPy) {
    const auto test = analysis::reversalTest(analysis::splitPolarities(NEAR_ANTIPODAL), 5000, 1);
    ASSERT_TRUE(test.ok());
    EXPECT_EQ(test->normal.n, 14);
    EXPECT_EQ(test->reverse.n, 11);
    EXPECT_NEAR(test->normal.direction.declination, 358.4379538341244, 1e-9);
    EXPECT_NEAR(test->normal.direction.inclination, 47.48203003890711, 1e-9);
    EXPECT_NEAR(test->normal.k, 27.808508131594, 1e-9);
    // The reverse mean is given as its antipode, with a positive inclination, so both means lie on
    // the same side and gamma is the plain angle between them: 11 degrees of declination at
    // inclination 47 make about 7.7.
    EXPECT_NEAR(test->reverse.direction.declination, 9.586751293889334, 1e-9);
    EXPECT_NEAR(test->reverse.direction.inclination, 46.468435665619126, 1e-9);
    EXPECT_NEAR(test->reverse.k, 16.422431227452858, 1e-9);
    EXPECT_NEAR(test->gammaDeg, 7.667412355169362, 1e-9);
    EXPECT_NEAR(test->vW, 2.101433068409733, 1e-9);
    ASSERT_TRUE(test->gammaCriticalDeg.has_value());
    // 13.6 with 0.5 to either side spans the 13.41 to 13.87 that the reference seeds gave.
    EXPECT_NEAR(*test->gammaCriticalDeg, 13.6, 0.5);
    EXPECT_TRUE(test->positive);
    // Positive because 7.67 is below the critical 13.6; class C takes critical angles above 10 and
    // up to 20 degrees.
    EXPECT_EQ(test->classification, ReversalClass::C);

    const auto negative = analysis::reversalTest(analysis::splitPolarities(NOT_ANTIPODAL), 5000, 1);
    ASSERT_TRUE(negative.ok());
    EXPECT_EQ(negative->normal.n, 12);
    EXPECT_EQ(negative->reverse.n, 10);
    EXPECT_NEAR(negative->gammaDeg, 37.32544782316, 1e-9);
    EXPECT_NEAR(negative->vW, 47.03526737427592, 1e-9);
    ASSERT_TRUE(negative->gammaCriticalDeg.has_value());
    EXPECT_NEAR(*negative->gammaCriticalDeg, 13.85, 0.5);
    // 37.3 lies far beyond the critical 13.85, and a negative test carries no class.
    EXPECT_FALSE(negative->positive);
    EXPECT_FALSE(negative->classification.has_value());
}

TEST(ReversalTest, TheSeedRepeatsTheCriticalValue) {
    const auto polarities = analysis::splitPolarities(NEAR_ANTIPODAL);
    const auto first = analysis::reversalTest(polarities, 500, 3);
    const auto again = analysis::reversalTest(polarities, 500, 3);
    const auto other = analysis::reversalTest(polarities, 500, 4);
    ASSERT_TRUE(first.ok() && again.ok() && other.ok());
    // Exact equality is meant: the same seed must repeat the same draws bit for bit.
    EXPECT_EQ(first->vCritical, again->vCritical);
    EXPECT_NE(first->vCritical, other->vCritical);
}

// Two widely spread reversed directions beside ten normal ones: the simulated V_w reaches
// past 2 (S_w - |k1 R1 - k2 R2|), which no angle between the means gives. PmagPy answers a
// NaN critical angle and "indeterminate" there.
TEST(ReversalTest, NoCriticalAngleIsPositiveAndIndeterminate) {
    std::vector<Direction> directions(NEAR_ANTIPODAL.begin(), NEAR_ANTIPODAL.begin() + 10);
    // Turned to their antipodes, (330, 30) and (50, 50), these two lie about 61 degrees apart,
    // which makes the precision of the reversed group very low.
    directions.push_back({150, -30});
    directions.push_back({230, -50});
    const auto test = analysis::reversalTest(analysis::splitPolarities(directions), 5000, 1);
    ASSERT_TRUE(test.ok());
    EXPECT_NEAR(test->gammaDeg, 2.4178606799468643, 1e-9);
    // A positive result may lack a critical angle, so a caller has to check for it before reading
    // it.
    EXPECT_FALSE(test->gammaCriticalDeg.has_value());
    EXPECT_TRUE(test->positive);
    EXPECT_EQ(test->classification, ReversalClass::Indeterminate);
}

TEST(ReversalTest, RefusesWhatCannotBeTested) {
    struct Case {
        const char* what;
        std::vector<Direction> directions;
        Refusal refusal;
    };
    // The total is checked before the groups: one direction of each polarity is too few, whereas
    // three against one is refused as one polarity, since a group needs two to have a spread.
    // Identical normals give R = n, and k = (n - 1) / (n - R) would divide by zero.
    const Case cases[] = {
        {"two directions", {{0, 50}, {180, -50}}, Refusal::TooFewSteps},
        {"one reversed", {{0, 50}, {10, 40}, {350, 55}, {185, -45}}, Refusal::OnePolarity},
        {"all normal", {{0, 50}, {10, 40}, {350, 55}}, Refusal::OnePolarity},
        {"identical normals", {{5, 50}, {5, 50}, {180, -45}, {190, -55}}, Refusal::NoSpread},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(analysis::reversalTest(analysis::splitPolarities(c.directions), 100, 1).refusal,
                  c.refusal);
    }
}

}  // namespace

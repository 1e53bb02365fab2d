#include "analysis/means.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using analysis::Direction;
using analysis::Refusal;

constexpr double EXACT = 1e-9;

// Three directions of inclination 60 at declinations 0, 120 and 240, about the vertical:
// R = 3 sin 60 = 2.598076, k = 2 / (3 - R) = 4.976068,
// cos a95 = 1 - ((3 - R) / R) (20^(1/2) - 1), a95 = 62.428272.
const std::vector<Direction> SYMMETRIC = {{0, 60}, {120, 60}, {240, 60}};

TEST(FisherMean, ThreeSymmetricDirectionsByHand) {
    const auto mean = analysis::fisherMean(SYMMETRIC);
    ASSERT_TRUE(mean.ok());
    EXPECT_NEAR(mean->direction.inclination, 90, EXACT);
    EXPECT_NEAR(mean->r, 2.598076211353316, EXACT);
    ASSERT_TRUE(mean->k.has_value());
    EXPECT_NEAR(*mean->k, 4.976067743425171, EXACT);
    EXPECT_NEAR(mean->a95Deg, 62.42827151270734, EXACT);
    EXPECT_EQ(mean->n(), 3);
    EXPECT_EQ(mean->planes, 0);
}

TEST(FisherMean, LimitsAndRefusals) {
    const std::vector<Direction> same = {{10, 20}, {10, 20}, {10, 20}};
    const auto agreeing = analysis::fisherMean(same);
    ASSERT_TRUE(agreeing.ok());
    EXPECT_FALSE(agreeing->k.has_value()) << "k is infinite";
    EXPECT_EQ(agreeing->a95Deg, 0);
    EXPECT_NEAR(agreeing->direction.declination, 10, EXACT);

    // R = 3 sin 10 = 0.52: the cosine of the formula falls below 0.
    const std::vector<Direction> scattered = {{0, 10}, {120, 10}, {240, 10}};
    const auto wide = analysis::fisherMean(scattered);
    ASSERT_TRUE(wide.ok());
    EXPECT_EQ(wide->a95Deg, 180);

    const std::vector<Direction> one = {{10, 20}};
    EXPECT_EQ(analysis::fisherMean(one).refusal, Refusal::TooFewSteps);
    const std::vector<Direction> opposite = {{0, 30}, {180, -30}};
    EXPECT_EQ(analysis::fisherMean(opposite).refusal, Refusal::NoDirection);
}

TEST(CombinedMean, WithoutPlanesItIsTheFisherMean) {
    const auto combined = analysis::combinedMean(SYMMETRIC, {});
    const auto fisher = analysis::fisherMean(SYMMETRIC);
    ASSERT_TRUE(combined.ok());
    EXPECT_EQ(combined->a95Deg, fisher->a95Deg);
    EXPECT_EQ(combined->k, fisher->k);
}

TEST(CombinedMean, APlaneThroughTheMeanAddsItsPointByHand) {
    // A vertical plane (pole D 90, I 0) contains the lines' mean, the vertical: its point is
    // the vertical itself. R = 3 sin 60 + 1, N' = 3.5, k = 2.5 / (4 - R) = 6.220085,
    // cos a95 = 1 - (2.5 / (k R)) (20^(1/2.5) - 1), a95 = 42.143769.
    const std::vector<Direction> poles = {{90, 0}};
    const auto mean = analysis::combinedMean(SYMMETRIC, poles);
    ASSERT_TRUE(mean.ok());
    EXPECT_NEAR(mean->direction.inclination, 90, EXACT);
    EXPECT_NEAR(mean->r, 3.598076211353316, EXACT);
    EXPECT_NEAR(*mean->k, 6.220084679281463, EXACT);
    EXPECT_NEAR(mean->a95Deg, 42.143769319280835, EXACT);
    EXPECT_EQ(mean->lines, 3);
    EXPECT_EQ(mean->planes, 1);
}

TEST(CombinedMean, PlanesMeetingInOneDirectionConvergeOnIt) {
    // A line at D 30, I 50 and three planes that all contain it: each plane's point settles
    // on the line's direction within the 0.1 degree of the iteration.
    const analysis::Vec3 e = analysis::unitVector({30, 50});
    std::vector<Direction> poles;
    for (const analysis::Vec3 other : {analysis::Vec3{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}) {
        poles.push_back(*analysis::directionOf(analysis::cross(e, other)));
    }
    const std::vector<Direction> lines = {{30, 50}};
    const auto mean = analysis::combinedMean(lines, poles);
    ASSERT_TRUE(mean.ok());
    EXPECT_NEAR(mean->direction.declination, 30, 0.1);
    EXPECT_NEAR(mean->direction.inclination, 50, 0.1);
    EXPECT_GT(mean->r, 3.999);

    // Planes alone start from D 180, I -45 and meet on the side of it.
    const auto planesOnly = analysis::combinedMean({}, poles);
    ASSERT_TRUE(planesOnly.ok());
    const auto fromStart = analysis::angleBetween(unitVector(planesOnly->direction), -e);
    EXPECT_LT(*fromStart, 0.2);
}

TEST(CombinedMean, RefusesFewerThanOneAndAHalfDirections) {
    const std::vector<Direction> one = {{0, 45}};
    const std::vector<Direction> two = {{0, 0}, {90, 0}};
    EXPECT_EQ(analysis::combinedMean(one, {}).refusal, Refusal::TooFewSteps);
    EXPECT_EQ(analysis::combinedMean({}, two).refusal, Refusal::TooFewSteps);
    EXPECT_TRUE(analysis::combinedMean(one, one).ok());
}

}  // namespace

#include "analysis/seeded_random.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A change of these numbers changes every bound and critical angle that a lab has published
// with its seed. Worked out by hand from the algorithms (splitmix64 of 0 gives
// 0xe220a8397b1dcdaf, its authors' first value).
TEST(SeededRandom, TheSequenceOfASeedIsFixed) {
    analysis::SeededRandom one(1);
    EXPECT_EQ(one.next(), 0xb3f2af6d0fc710c5ULL);
    EXPECT_EQ(one.next(), 0x853b559647364ceaULL);
    EXPECT_EQ(one.next(), 0x92f89756082a4514ULL);
    analysis::SeededRandom zero(0);
    EXPECT_EQ(zero.next(), 0x99ec5f36cb75f2b4ULL);
    analysis::SeededRandom again(1);
    EXPECT_EQ(again.uniform(), static_cast<double>(0xb3f2af6d0fc710c5ULL >> 11U) * 0x1.0p-53);
}

TEST(SeededRandom, BelowStaysInItsRangeAndReachesEveryValue) {
    analysis::SeededRandom random(3);
    std::array<int, 7> seen{};
    for (int i = 0; i < 7000; ++i) {
        const auto value = random.below(7);
        ASSERT_LT(value, 7U);
        ++seen.at(value);
    }
    for (const int count : seen) {
        EXPECT_NEAR(count, 1000, 150);
    }
    EXPECT_EQ(random.below(1), 0U);
}

// The mean of cos(theta) of a Fisher distribution is coth(k) - 1/k; 20,000 draws hold it to
// a few thousandths. A kappa of 1e6 keeps its draws within a few tenths of a degree of the axis.
TEST(FisherDeviate, UnitVectorsWithTheDistributionsMeanCosine) {
    for (const double kappa : {0.5, 5.0, 50.0, 1e6}) {
        SCOPED_TRACE(kappa);
        analysis::SeededRandom random(11);
        double sum = 0;
        double smallest = 1;
        constexpr int DRAWS = 20000;
        for (int i = 0; i < DRAWS; ++i) {
            const analysis::Vec3 v = analysis::fisherDeviate(kappa, random);
            ASSERT_NEAR(analysis::length(v), 1, 1e-12);
            sum += v.z;
            smallest = std::min(smallest, v.z);
        }
        const double expected = 1 / std::tanh(kappa) - 1 / kappa;
        EXPECT_NEAR(sum / DRAWS, expected, 0.01 * (1 - expected) + 1e-9);
        if (kappa > 100) {
            EXPECT_GT(smallest, std::cos(0.3 * analysis::DEGREE));
        }
    }
}

}  // namespace

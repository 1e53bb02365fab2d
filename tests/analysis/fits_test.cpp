#include "analysis/fits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using analysis::FitKind;
using analysis::Refusal;
using analysis::Vec3;

constexpr double EXACT = 1e-9;

TEST(Fits, ExactCasesComputedByHand) {
    struct Case {
        const char* what;
        FitKind kind;
        std::vector<Vec3> steps;
        double declination, inclination, mad;
        std::optional<double> dang;
    };
    const double atanHalf = std::atan(0.5) * 180 / std::numbers::pi;  // 26.565 degrees
    const Case rows[] = {
        // Steps on a line that decays toward (1, 1, 0) + (0, 0, 0): direction +z from the
        // last step toward the first, inclination 90.
        {"free line on a line",
         FitKind::Line,
         {{1, 1, 3}, {1, 1, 2}, {1, 1, 1}, {1, 1, 0}},
         0,
         90,
         0,
         std::atan(std::sqrt(2.0) / 1.5) * 180 / std::numbers::pi},
        // Along x with the centre of mass (2, 1, 0) off it: DANG = atan(1 / 2).
        {"free line beside the centre",
         FitKind::Line,
         {{3, 1, 0}, {2, 1, 0}, {1, 1, 0}},
         0,
         0,
         0,
         atanHalf},
        // T = diag(8, 2, 0): MAD = atan(sqrt(2 / 8)); the centre of mass is the origin.
        {"free line with spread",
         FitKind::Line,
         {{2, 0, 0}, {-2, 0, 0}, {0, 1, 0}, {0, -1, 0}},
         0,
         0,
         atanHalf,
         std::nullopt},
        // Decaying to the origin along declination 45, inclination 0.
        {"anchored line", FitKind::AnchoredLine, {{2, 2, 0}, {1, 1, 0}}, 45, 0, 0, 0},
        // Pointing away from the last step: signed by x_1 - x_n, not by the centre.
        {"anchored line growing",
         FitKind::AnchoredLine,
         {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}},
         180,
         0,
         0,
         180},
        // The plane through (1, 0, 0) and (0, 1, 1): normal (0, -1, 1) in the lower hemisphere.
        {"plane through two axes",
         FitKind::Plane,
         {{1, 0, 0}, {0, 1, 1}, {1, 1, 1}, {-2, 0, 0}},
         270,
         45,
         0,
         std::nullopt},
        // Unit vectors giving T = diag(3, 2, 1): pole z, MAD = atan(sqrt(1/2 + 1/3)) = 42.392.
        {"plane with spread",
         FitKind::Plane,
         {{5, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 2, 0}, {0, -3, 0}, {0, 0, 7}},
         0,
         90,
         42.39204571477294,
         std::nullopt},
    };
    for (const Case& row : rows) {
        const auto fit = analysis::fitSteps(row.steps, row.kind);
        ASSERT_TRUE(fit.ok()) << row.what;
        EXPECT_EQ(fit->n, static_cast<int>(row.steps.size())) << row.what;
        if (std::abs(row.inclination) < 90) {
            EXPECT_NEAR(fit->direction.declination, row.declination, EXACT) << row.what;
        }
        EXPECT_NEAR(fit->direction.inclination, row.inclination, EXACT) << row.what;
        EXPECT_NEAR(fit->madDeg, row.mad, EXACT) << row.what;
        ASSERT_EQ(fit->dangDeg.has_value(), row.dang.has_value()) << row.what;
        if (row.dang) {
            EXPECT_NEAR(*fit->dangDeg, *row.dang, EXACT) << row.what;
        }
    }
}

TEST(Fits, RefusedRatherThanNaN) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        FitKind kind;
        std::vector<Vec3> steps;
        Refusal refusal;
    };
    const Case rows[] = {
        {"free line of two", FitKind::Line, {{1, 0, 0}, {2, 0, 0}}, Refusal::TooFewSteps},
        {"anchored line of one", FitKind::AnchoredLine, {{1, 0, 0}}, Refusal::TooFewSteps},
        {"plane of two", FitKind::Plane, {{1, 0, 0}, {0, 1, 0}}, Refusal::TooFewSteps},
        {"no steps", FitKind::Line, {}, Refusal::TooFewSteps},
        {"free line at one point",
         FitKind::Line,
         {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}},
         Refusal::NoDirection},
        {"anchored line of zeros",
         FitKind::AnchoredLine,
         {{0, 0, 0}, {0, 0, 0}},
         Refusal::NoDirection},
        {"plane through a zero vector",
         FitKind::Plane,
         {{1, 0, 0}, {0, 0, 0}, {0, 1, 0}},
         Refusal::ZeroVector},
        {"plane along one axis",
         FitKind::Plane,
         {{1, 0, 0}, {-2, 0, 0}, {3, 0, 0}},
         Refusal::NoDirection},
        {"a step that is not a number",
         FitKind::Line,
         {{1, 0, 0}, {nan, 0, 0}, {3, 0, 0}},
         Refusal::NoDirection},
    };
    for (const Case& row : rows) {
        const auto fit = analysis::fitSteps(row.steps, row.kind);
        EXPECT_FALSE(fit.ok()) << row.what;
        EXPECT_EQ(fit.refusal, row.refusal) << row.what;
    }
}

TEST(Fits, NoisyLineKeepsItsDirectionAndReportsItsScatter) {
    // A decay along declination 30, inclination 40 with alternating offsets of 1/100 across
    // it: the fit finds the direction to within the offsets and a MAD of their size.
    const Vec3 along = analysis::unitVector({30, 40});
    const Vec3 across = *analysis::normalised(analysis::cross(along, {0, 0, 1}));
    std::vector<Vec3> steps;
    for (int i = 10; i >= 1; --i) {
        steps.push_back(i * along + ((i % 2 == 0) ? 0.01 : -0.01) * across);
    }
    const auto fit = analysis::fitSteps(steps, FitKind::Line);
    ASSERT_TRUE(fit.ok());
    EXPECT_NEAR(fit->direction.declination, 30, 0.05);
    EXPECT_NEAR(fit->direction.inclination, 40, 0.05);
    EXPECT_GT(fit->madDeg, 0.05);
    EXPECT_LT(fit->madDeg, 0.5);
}

}  // namespace

/*
 * Tests how step labels are read as treatments, how the step that halves the intensity is
 * interpolated, and how vector differences are summed. The interpolation test builds its input
 * with the label reader, so a fault there can show up in both. Most expectations are tables of
 * cases, with the label or a short description printed on failure to identify the row.
 */
#include "analysis/decay.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using analysis::Refusal;
using analysis::Treatment;
using analysis::Vec3;
using Kind = analysis::Treatment::Kind;

// The first letter gives the kind and the rest must read as a number in full. T3O0 contains a
// letter O, not a zero, so it counts as no treatment, as does T without digits; blanks around a
// label do not matter. Labels without a treatment carry the value 0.
TEST(TreatmentOf, LabelsOfTheLines) {
    struct Case {
        const char* label;
        Kind kind;
        double value;
    };
    const Case rows[] = {
        {"T300", Kind::Thermal, 300}, {"M20", Kind::AlternatingField, 20},
        {" T50 ", Kind::Thermal, 50}, {"NRM", Kind::None, 0},
        {"ARN", Kind::None, 0},       {"T", Kind::None, 0},
        {"T3O0", Kind::None, 0},      {"", Kind::None, 0},
    };
    for (const Case& row : rows) {
        const Treatment treatment = analysis::treatmentOf(row.label);
        EXPECT_EQ(treatment.kind, row.kind) << row.label;
        EXPECT_EQ(treatment.value, row.value) << row.label;
    }
}

// Each intensity goes into the second component with the others 0, so the vector's length equals
// the intensity and the direction never changes between steps.
std::vector<Vec3> alongX(const std::vector<double>& intensities) {
    std::vector<Vec3> steps;
    for (double value : intensities) {
        steps.push_back({0, value, 0});
    }
    return steps;
}

// NRM as the first step stands for 0 on the scale of whatever treatment follows. A step exactly at
// half counts as reaching it: (10 - 5) / (10 - 5) * 10 = 10. The mixed rows do fall below half,
// yet are refused because their steps share no single scale.
TEST(MedianDestructiveField, InterpolatedBetweenTheStepsAroundHalf) {
    struct Case {
        const char* what;
        std::vector<double> intensities;
        std::vector<const char*> labels;
        std::optional<double> mdf;
        Kind kind;
        Refusal refusal;
    };
    const Case rows[] = {
        // Half of 10 is reached at T200 (4): 100 + (8 - 5) / (8 - 4) * 100.
        {"thermal",
         {10, 8, 4, 1},
         {"NRM", "T100", "T200", "T300"},
         175,
         Kind::Thermal,
         Refusal::None},
        // From NRM (0 mT) to M10: (10 - 5) / (10 - 4) * 10.
        {"first field step",
         {10, 4},
         {"NRM", "M10"},
         10 * 5.0 / 6,
         Kind::AlternatingField,
         Refusal::None},
        {"exactly half", {10, 5}, {"NRM", "M10"}, 10, Kind::AlternatingField, Refusal::None},
        {"never half",
         {10, 8, 6},
         {"NRM", "T100", "T200"},
         std::nullopt,
         Kind::None,
         Refusal::NotReached},
        {"one step", {10}, {"NRM"}, std::nullopt, Kind::None, Refusal::TooFewSteps},
        {"no first intensity",
         {0, 0},
         {"NRM", "T100"},
         std::nullopt,
         Kind::None,
         Refusal::ZeroVector},
        {"thermal then field",
         {10, 8, 2},
         {"NRM", "T100", "M10"},
         std::nullopt,
         Kind::None,
         Refusal::MixedSteps},
        {"label without a step",
         {10, 2},
         {"NRM", "ARN"},
         std::nullopt,
         Kind::None,
         Refusal::MixedSteps},
    };
    for (const Case& row : rows) {
        // Treatments and vectors are parallel lists, one entry per step in the same order.
        std::vector<Treatment> treatments;
        for (const char* label : row.labels) {
            treatments.push_back(analysis::treatmentOf(label));
        }
        const auto mdf = analysis::medianDestructiveField(alongX(row.intensities), treatments);
        // Must be fatal: the branch below dereferences the result when a value is expected. It
        // ends the whole test, so later rows are not run.
        ASSERT_EQ(mdf.ok(), row.mdf.has_value()) << row.what;
        if (row.mdf) {
            EXPECT_NEAR(mdf->value, *row.mdf, 1e-12) << row.what;
            EXPECT_EQ(mdf->kind, row.kind) << row.what;
        } else {
            EXPECT_EQ(mdf.refusal, row.refusal) << row.what;
        }
    }
}

TEST(VectorDifferenceSums, LengthsOfTheDifferencesFromEachStepOn) {
    // The differences have lengths 2 and sqrt(2), and the last vector counts with its own length
    // 1. Summed from the end this gives 1, then 1 + sqrt(2), then 3 + sqrt(2).
    const std::vector<Vec3> steps = {{3, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const auto sums = analysis::vectorDifferenceSums(steps);
    ASSERT_EQ(sums.size(), 3u);
    EXPECT_DOUBLE_EQ(sums[2], 1);
    EXPECT_DOUBLE_EQ(sums[1], 1 + std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(sums[0], 3 + std::sqrt(2.0));
    // No steps give no sums, rather than a single 0.
    EXPECT_TRUE(analysis::vectorDifferenceSums({}).empty());
}

}  // namespace

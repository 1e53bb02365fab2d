/*
 * Checks how stored readings are reduced to a mean vector, a scatter angle, directions and a flag,
 * against figures worked out by hand. The fixture stores its readings from position 1 upwards and
 * passes the table to reducePositions with the shared state. That state supplies two volumes:
 * standardVolume scales the readings into X, Y and Z, and the header volume divides the vector's
 * length to give MAG.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "measure/direction_math.h"
#include "measure/vector_reduction.h"
#include "shell/program_state.h"

namespace {

using measure::InstrumentReading;
using measure::MeasurementResult;
using measure::PositionTable;

// Values quoted to five significant digits.
void expectFiveDigits(float actual, double expected, const char* what) {
    // Rounding to five digits shifts a value by at most 5e-5 of itself, about 6.4e-10 for
    // 1.2732e-5. An expected 0 would leave no tolerance.
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 5e-5) << what;
}

class Reduction : public ::testing::Test {
  protected:
    Reduction() { state.standardVolume = 8.0e-6f; }

    std::optional<MeasurementResult> reduce(const std::vector<InstrumentReading>& readings,
                                            int N = 4) {
        // Positions without a reading keep their flags at 0 and take no part, while a {0, 0} entry
        // is stored and counts as measured.
        PositionTable table;
        for (std::size_t k = 0; k < readings.size(); ++k) {
            measure::storeReading(table, static_cast<int>(k + 1), readings[k]);
        }
        return measure::reducePositions(table, N, state);
    }

    shell::ProgramState state;
};

TEST_F(Reduction, FourPositionsWithoutScatter) {
    auto result =
        reduce({{2.0e-6f, 1.0e-6f}, {3.0e-6f, 1.0e-6f}, {2.0e-6f, 1.0e-6f}, {3.0e-6f, 1.0e-6f}});
    ASSERT_TRUE(result);
    // 2.0E-6 x 8.0E-6 x 795774.6875 and the like.
    expectFiveDigits(result->X, 1.2732e-5, "X");
    expectFiveDigits(result->Y, 1.9099e-5, "Y");
    expectFiveDigits(result->Z, 6.3662e-6, "Z");
    EXPECT_EQ(result->a95, 0.0f);
    EXPECT_EQ(result->flag, "");
}

TEST_F(Reduction, ScatterInOneComponentGivesA95) {
    // Positions 1 and 3 give X a mean of 2.1e-6, each 0.1e-6 away from it; the Y and Z readings
    // agree and add no scatter.
    auto result =
        reduce({{2.0e-6f, 1.0e-6f}, {3.0e-6f, 1.0e-6f}, {2.2e-6f, 1.0e-6f}, {3.0e-6f, 1.0e-6f}});
    ASSERT_TRUE(result);
    expectFiveDigits(result->X, 1.3369e-5, "X");
    // sigma = sqrt(QX / 2) = 6.3662E-7 against M = 2.4166E-5.
    expectFiveDigits(result->MAG, 2.4166e-5 / 8.0e-6, "MAG");
    EXPECT_NEAR(result->a95, 1.51, 0.005);
}

TEST_F(Reduction, OnePositionReadsTwoComponentsWithoutScatter) {
    auto result = reduce({{2.0e-6f, 1.0e-6f}});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Y, 0.0f);
    expectFiveDigits(result->X, 1.2732e-5, "X");
    EXPECT_EQ(result->a95, 0.0f);
}

TEST_F(Reduction, ScatterOfEachPairOfComponentsReadAlone) {
    // Two positions that read the same pair, 1.0 and 1.2 in one component and 1.0 twice in
    // the other: sigma = 0.1, M = sqrt(1.1² + 1²), a95 = atan(0.1 / 1.4866) = 3.848 degrees.
    struct Case {
        const char* pair;
        std::vector<InstrumentReading> readings;
    };
    const std::vector<Case> rows = {
        {"X and Z", {{1.0e-6f, 1.0e-6f}, {0, 0}, {1.2e-6f, 1.0e-6f}}},
        {"Y and Z", {{0, 0}, {1.0e-6f, 1.0e-6f}, {0, 0}, {1.2e-6f, 1.0e-6f}}},
        {"X and Y", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {1.0e-6f, 1.0e-6f}, {1.2e-6f, 1.0e-6f}}},
    };
    for (const Case& row : rows) {
        PositionTable table;
        for (std::size_t k = 0; k < row.readings.size(); ++k) {
            // A first value of 0 marks a position to leave unmeasured. If it were stored, Z in the
            // first row would average 1, 0 and 1 to 0.667.
            if (row.readings[k].first != 0) {
                measure::storeReading(table, static_cast<int>(k + 1), row.readings[k]);
            }
        }
        auto result = measure::reducePositions(table, 6, state);
        ASSERT_TRUE(result) << row.pair;
        EXPECT_NEAR(result->a95, 3.848, 0.001) << row.pair;
    }
}

TEST_F(Reduction, ZeroReadingsGiveNoResult) {
    EXPECT_FALSE(reduce({{0, 0}}));
    EXPECT_FALSE(reduce({{0, 0}, {0, 0}, {0, 0}, {0, 0}}));
    // Readings that cancel out sum to zero as well.
    EXPECT_FALSE(reduce({{1.0e-6f, 1.0e-6f}, {0, 0}, {-1.0e-6f, -1.0e-6f}}));
}

TEST_F(Reduction, OnlyTheConfiguredPositionsCount) {
    std::vector<InstrumentReading> readings = {{1.0e-6f, 1.0e-6f}, {1.0e-6f, 1.0e-6f},
                                               {1.0e-6f, 1.0e-6f}, {1.0e-6f, 1.0e-6f},
                                               {9.0e-6f, 9.0e-6f}, {9.0e-6f, 9.0e-6f}};
    auto four = reduce(readings, 4);
    ASSERT_TRUE(four);
    EXPECT_EQ(four->a95, 0.0f);
    // Unlike measuredPositionCount, which turns 0 into 4, the reduction gives no result for a
    // count below 1. A count above 6 acts as 6.
    EXPECT_FALSE(reduce(readings, 0));
    EXPECT_FALSE(reduce(readings, -3));
    auto six = reduce(readings, 6);
    auto many = reduce(readings, 9);
    ASSERT_TRUE(six && many);
    EXPECT_GT(six->a95, 0.0f);
    EXPECT_EQ(many->a95, six->a95);
}

TEST_F(Reduction, WithTheDefaultHeaderTheThreeDirectionsAgree) {
    // Negative Y and Z take the direction out of the first quadrant, so a lost sign would show.
    auto result = reduce(
        {{2.0e-6f, -1.0e-6f}, {-3.0e-6f, -1.0e-6f}, {2.2e-6f, -1.1e-6f}, {-3.1e-6f, -1.0e-6f}});
    ASSERT_TRUE(result);
    measure::Direction specimen = measure::directionFromVector({result->X, result->Y, result->Z});
    EXPECT_NEAR(result->Dg, specimen.declination, 1e-4);
    EXPECT_NEAR(result->Ig, specimen.inclination, 1e-4);
    EXPECT_NEAR(result->Ds, specimen.declination, 1e-4);
    EXPECT_NEAR(result->Is, specimen.inclination, 1e-4);
}

TEST_F(Reduction, AgreesWithARecomputedLine) {
    // The volume differs from standardVolume and the four values before it are non-zero, so a
    // skipped rotation or swapped volume would show.
    state.specimen.header = {"7A", "", 120, 15, 200, 40, 10.5e-6f};
    auto result =
        reduce({{2.0e-6f, 1.0e-6f}, {3.0e-6f, 1.2e-6f}, {2.2e-6f, 0.9e-6f}, {3.1e-6f, 1.0e-6f}});
    ASSERT_TRUE(result);
    specimens::MeasurementLine line;
    line.Xc = result->X;
    line.Yc = result->Y;
    line.Zc = result->Z;
    state.specimen.lines.push_back(line);
    // Lines are numbered from 1 here, so 1 means lines[0]. The comparisons below are exact: both
    // paths must reach identical floats.
    measure::recomputeLineDerived(state.specimen, 1);
    const specimens::MeasurementLine& stored = state.specimen.lines[0];
    EXPECT_EQ(stored.MAG, result->MAG);
    EXPECT_EQ(stored.Dg, result->Dg);
    EXPECT_EQ(stored.Ig, result->Ig);
    EXPECT_EQ(stored.Ds, result->Ds);
    EXPECT_EQ(stored.Is, result->Is);
}

TEST_F(Reduction, AVolumeOfZeroLeavesTheMagnetizationAtZero) {
    // X depends on standardVolume and stays positive; MAG would divide by this zero, and is
    // expected to be 0 rather than infinity.
    state.specimen.header.v = 0;
    auto result = reduce({{2.0e-6f, 1.0e-6f}, {3.0e-6f, 1.0e-6f}});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->MAG, 0.0f);
    EXPECT_GT(result->X, 0.0f);
}

TEST_F(Reduction, LargeScatterIsFlagged) {
    // X averages 0.5e-6 with both readings 1.5e-6 away, against 3e-6 in Y, which takes a95 well
    // past 10 degrees.
    auto result = reduce({{2.0e-6f, 1.0e-6f}, {3.0e-6f, 1.0e-6f}, {-1.0e-6f, 1.0e-6f}});
    ASSERT_TRUE(result);
    EXPECT_GT(result->a95, 10.0f);
    EXPECT_EQ(result->flag, "GRAND a95");
}

TEST(ResultFlag, ComparesWithTheLastLineAndTheScatter) {
    struct Case {
        int lineCount;
        float MAG;
        float a95;
        std::string expected;
    };
    // MAG is compared only when there are at least two lines: 0.4 and 1.2 against 1.0 are flagged,
    // 0.5 and 1.1 are not. An a95 above 10 needs no lines and takes precedence.
    const Case rows[] = {
        {2, 0.4f, 0, "<50%"},
        {2, 1.2f, 0, "MAG\x18"},
        {2, 0.5f, 0, ""},
        {2, 1.1f, 0, ""},
        {2, 1.0f, 0, ""},
        {1, 0.4f, 0, ""},
        {1, 1.2f, 0, ""},
        {0, 0.4f, 0, ""},
        {2, 1.0f, 10.0f, ""},
        {2, 1.0f, 10.1f, "GRAND a95"},
        {2, 0.4f, 10.1f, "GRAND a95"},
        {0, 1.0f, 10.1f, "GRAND a95"},
    };
    for (const Case& row : rows) {
        specimens::Specimen specimen;
        specimen.lines.resize(static_cast<std::size_t>(row.lineCount));
        if (row.lineCount > 0) {
            specimen.lines.back().MAG = 1.0f;
            // With two lines, the 50 exposes a comparison with the first line: a MAG of 1.0 would
            // then give "<50%". A single line is both front and back, so it keeps 1.0.
            specimen.lines.front().MAG = row.lineCount > 1 ? 50.0f : 1.0f;
        }
        EXPECT_EQ(measure::resultFlag(row.MAG, row.a95, specimen), row.expected)
            << row.lineCount << " lines, MAG " << row.MAG << ", a95 " << row.a95;
    }
}

}  // namespace

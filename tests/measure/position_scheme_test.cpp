/*
 * Drives storeReading and measuredPositionCount with plain numbers and no instrument. A new table
 * holds zeros throughout; storing a reading fills two component slots at index position - 1 and
 * sets their flags to 1. The flags are what tell a measured zero from an empty slot.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "measure/position_scheme.h"

namespace {

using measure::PositionTable;

TEST(PositionScheme, EachPositionStoresItsTwoComponents) {
    PositionTable table;
    // Position 2 stores {2, -20} and position 5 stores {5, -50}, so sign and size show which half
    // of the reading a slot received.
    for (int position = 1; position <= 6; ++position) {
        measure::storeReading(table, position,
                              {static_cast<float>(position), static_cast<float>(-10 * position)});
    }
    // X from 1, 3, 5, 6; Y from 2, 4 (first value) and 5, 6 (second value); Z from 1 to 4.
    EXPECT_EQ(table.X, (std::array<float, 6>{1, 0, 3, 0, 5, 6}));
    EXPECT_EQ(table.Y, (std::array<float, 6>{0, 2, 0, 4, -50, -60}));
    EXPECT_EQ(table.Z, (std::array<float, 6>{-10, -20, -30, -40, 0, 0}));
    EXPECT_EQ(table.fX, (std::array<std::int16_t, 6>{1, 0, 1, 0, 1, 1}));
    EXPECT_EQ(table.fY, (std::array<std::int16_t, 6>{0, 1, 0, 1, 1, 1}));
    EXPECT_EQ(table.fZ, (std::array<std::int16_t, 6>{1, 1, 1, 1, 0, 0}));
}

TEST(PositionScheme, MeasuringAgainOverwritesAndCountsOnce) {
    PositionTable table;
    measure::storeReading(table, 3, {1, 2});
    measure::storeReading(table, 3, {5, 7});
    EXPECT_EQ(table.X[2], 5);
    EXPECT_EQ(table.Z[2], 7);
    EXPECT_EQ(table.fX[2], 1);
    EXPECT_EQ(table.fZ[2], 1);
}

TEST(PositionScheme, PositionsOutsideOneToSixStoreNothing) {
    PositionTable table;
    for (int position : {0, -1, 7, 32767}) {
        measure::storeReading(table, position, {1, 1});
    }
    EXPECT_EQ(table.X, (std::array<float, 6>{}));
    EXPECT_EQ(table.Y, (std::array<float, 6>{}));
    EXPECT_EQ(table.Z, (std::array<float, 6>{}));
    EXPECT_EQ(table.fX, (std::array<std::int16_t, 6>{}));
}

TEST(PositionScheme, ConfiguredCountsOutsideOneToSixAreBroughtIn) {
    struct Case {
        std::int16_t configured;
        int measured;
    };
    // Counts below 1 become 4, not 1, while counts above 6 become 6; the counts between them pass
    // unchanged.
    const Case rows[] = {{0, 4}, {-1, 4}, {-32768, 4}, {1, 1}, {3, 3},
                         {4, 4}, {5, 5},  {6, 6},      {7, 6}, {32767, 6}};
    for (const Case& row : rows) {
        EXPECT_EQ(measure::measuredPositionCount(row.configured), row.measured)
            << "configured " << row.configured;
    }
}

}  // namespace

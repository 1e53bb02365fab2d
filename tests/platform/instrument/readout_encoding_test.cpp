/*
 * Checks how two measured values become the status bytes of the readout. Most tests send the bytes
 * from encodeReading through readBack, where a replayed readout on a printer port feeds the real
 * reader, so encoder and reader must agree. The others fix the limits and the bit layout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "measure/instrument_reader.h"
#include "platform/instrument/printer_port.h"
#include "platform/instrument/readout_encoding.h"
#include "platform/instrument/replay_readout.h"

namespace {

using platform::instrument::encodeReading;
using platform::instrument::StatusBytes;

// What the reader makes of the status bytes, shown once on a printer port.
measure::InstrumentReading readBack(const StatusBytes& status) {
    platform::instrument::PrinterPort port(
        std::make_shared<platform::instrument::ReplayReadout>(std::vector<StatusBytes>{status}));
    return measure::readInstrument(port);
}

// The first status byte carries the range: 0xD7 is 215, and (255 - 215) / 8 = 5.
int rangeCodeOf(const StatusBytes& status) {
    return (255 - status[0]) / 8;
}

TEST(ReadoutEncoding, ChoosesTheRangeThatShowsTheLargerValueInThreeDigits) {
    struct Case {
        double first, second;
        int range;
        float shownFirst, shownSecond;
    };
    // Range n counts in units of 10^-(5 + n) with two decimals. For 1.2345e-8 that is range 3,
    // shown as 1.23, and 4.0e-11 beside it is 0.004 and shows as 0.00.
    const Case rows[] = {
        {2.0e-6, 1.0e-6, 1, 2.0e-6f, 1.0e-6f},
        {-1.35e-7, 7.0e-7, 2, -1.35e-7f, 7.0e-7f},
        {9.99e-6, 0, 1, 9.99e-6f, 0},
        {1.0e-10, -2.0e-12, 5, 1.0e-10f, -2.0e-12f},
        {1.0e-10, -4.0e-13, 5, 1.0e-10f, 0},  // the second is below the last digit: no sign
        {3.2e-9, -3.2e-9, 4, 3.2e-9f, -3.2e-9f},
        {9.996e-7, 0, 1, 1.0e-6f, 0},  // rounds up to 10.00, one range higher
        {1.2345e-8, 4.0e-11, 3, 1.23e-8f, 0},
        {0, 0, 5, 0, 0},
    };
    for (const Case& row : rows) {
        auto status = encodeReading(row.first, row.second);
        ASSERT_TRUE(status) << row.first;
        EXPECT_EQ(rangeCodeOf(*status), row.range) << row.first << " " << row.second;
        measure::InstrumentReading shown = readBack(*status);
        EXPECT_NEAR(shown.first, row.shownFirst, std::fabs(row.shownFirst) * 1e-6) << row.first;
        EXPECT_NEAR(shown.second, row.shownSecond, std::fabs(row.shownSecond) * 1e-6) << row.second;
        // EXPECT_NEAR takes -0.0 and 0 as equal, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(shown.second), std::signbit(row.shownSecond)) << row.second;
    }
}

TEST(ReadoutEncoding, ReadsBackWithinHalfADigitOverTheWholeScale) {
    // Growing by a factor gives each power of ten about 34 values, which steps of equal size would
    // not.
    for (double magnitude = 1e-12; magnitude < 9.99e-6; magnitude *= 1.07) {
        for (double ratio : {1.0, -0.37, 0.0041, -1.0}) {
            double first = -magnitude;
            double second = magnitude * ratio;
            auto status = encodeReading(first, second);
            ASSERT_TRUE(status) << magnitude;
            measure::InstrumentReading shown = readBack(*status);
            // Half a digit of the range on which the larger value shows as 1.00 or more.
            double halfDigit = 0.005 * std::fmax(magnitude, 1e-10) * 1.0001;
            // Range 5 is the lowest, with steps of 1e-12, so below 1e-10 the bound stays at 5e-13
            // instead of shrinking with the value.
            EXPECT_NEAR(shown.first, first, halfDigit) << magnitude;
            EXPECT_NEAR(shown.second, second, halfDigit) << magnitude << " " << ratio;
        }
    }
}

TEST(ReadoutEncoding, RefusesWhatTheReadoutCannotShow) {
    // Rounds to 10.00 in range 1, and there is no higher range to move to; 9.99e-6 still fits.
    EXPECT_FALSE(encodeReading(9.996e-6, 0));
    EXPECT_FALSE(encodeReading(0, -2.0e-5));
    EXPECT_FALSE(encodeReading(NAN, 0));
    EXPECT_FALSE(encodeReading(0, INFINITY));
}

TEST(ReadoutEncoding, CodesSitComplementedOnStatusBitsThreeToSeven) {
    EXPECT_EQ(platform::instrument::statusForCode(0), 0xFF);
    EXPECT_EQ(platform::instrument::statusForCode(31), 0x07);
    // 5 shifted by three bits is 40, and 255 - 40 = 215 = 0xD7. The low three bits stay set.
    EXPECT_EQ(platform::instrument::statusForCode(5), 0xD7);
}

}  // namespace

// Which moment component each of the six specimen positions reads, and the table of the
// readings of one measurement.
#pragma once

#include <array>
#include <cstdint>

#include "measure/instrument_reader.h"

namespace measure {

inline constexpr int MAX_POSITIONS = 6;

// Readings in read-out units, and whether each was measured (0 or 1, never counted up).
struct PositionTable {
    std::array<float, MAX_POSITIONS> X{}, Y{}, Z{};
    std::array<std::int16_t, MAX_POSITIONS> fX{}, fY{}, fZ{};
};

// Positions 1 and 3 read X and Z, 2 and 4 read Y and Z, 5 and 6 read X and Y, as the
// read-out gives them. Measuring a position again overwrites it; a position outside 1 to 6
// stores nothing.
void storeReading(PositionTable& table, int position, const InstrumentReading& reading);

// The number of positions a measurement uses for the configured positionCount: 1 to 6 as
// configured, more than 6 as 6, and 0 (an empty entry) or less as the usual 4.
int measuredPositionCount(std::int16_t positionCount);

}  // namespace measure

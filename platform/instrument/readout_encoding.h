// How the read-out shows two values: a shared range, three digits each, two sign bits, every
// code complemented on the status lines.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/instrument/readout.h"

namespace platform::instrument {

// The status byte that carries a 5-bit code: the code sits complemented on status bits 3 to 7;
// bits 0 to 2 are left high.
std::uint8_t statusForCode(int code);

// The status bytes of the two values (read-out units): the most sensitive range on which the
// larger magnitude still fits in three digits, each value rounded to its nearest digit, the
// sign bits of the negative ones. Nothing when a value is beyond the read-out or not a number.
std::optional<StatusBytes> encodeReading(double first, double second);

}  // namespace platform::instrument

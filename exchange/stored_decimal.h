// The value of a stored single-precision number's shortest form, found without writing it.
#pragma once

#include <optional>

namespace exchange {

// The decimal that the shortest form of `value` writes (std::to_chars), in double precision:
// found as the one decimal of about six significant digits that reads back as `value`, so that
// it is there without the form being written and read again for nearly every number read from
// a file (whose three or four digits it holds). Nothing where that decimal is not alone or not
// found exactly (more digits, subnormal, from 2^24 on, infinite, NaN), for the general way.
std::optional<double> quickStoredDecimal(float value);

}  // namespace exchange

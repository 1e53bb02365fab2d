// The short tune that marks each position of a measurement: a rising note per position and a
// closing figure on the last one.
#pragma once

#include <string_view>

namespace measure {

// The closing figure: F and C sixteenths, then F eighth.
inline constexpr std::string_view CLOSING_TUNE = "MB L16 O2 F O3 C L8 F";

// The tune of the position (1 to 6) in a measurement of N positions; position 4 closes a
// measurement of four. Empty for any other position.
std::string_view positionTune(int position, int N);

}  // namespace measure

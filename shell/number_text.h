// The free form of a number, shown as the default of a question: " 8", "-90", " .5",
// " 1.5E-07".
#pragma once

#include <cstdint>
#include <string>

namespace shell {

std::string numberText(float value);
std::string numberText(std::int16_t value);

// The shortest text that reads back as the same double ("0.30000000000000004", "1e-09"), for
// the files and output that other programs read.
std::string exactNumberText(double value);

}  // namespace shell

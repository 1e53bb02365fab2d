// The free form of a number, shown as the default of a question: " 8", "-90", " .5",
// " 1.5E-07".
#pragma once

#include <cstdint>
#include <string>

namespace shell {

std::string numberText(float value);
std::string numberText(std::int16_t value);

}  // namespace shell

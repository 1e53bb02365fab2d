// The quick way to the value of a short decimal, the form of nearly every number in a file.
#pragma once

#include <optional>
#include <string_view>

namespace shell {

// The value of a decimal of at most 15 digits and an exponent within 22 ("-3.40E-06", "1.2e-05",
// "39"): its digits and its power of ten are exact doubles, so that one division or
// multiplication rounds it correctly, to the value from_chars gives. Nothing for any other text
// (blanks, a number cut short, more digits, infinity or NaN), which the general reader takes.
std::optional<double> shortDecimalValue(std::string_view number);

}  // namespace shell

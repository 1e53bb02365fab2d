// The number that a slice of a specimen file, or a typed position such as "12.", stands for.
#pragma once

#include <optional>
#include <string_view>

namespace specimens {

// Blanks are ignored; the longest leading part that forms a decimal number (optional sign,
// digits, optional point and fraction, optional exponent after "E" or "D" with an optional
// sign) gives the value, and a text that starts with anything else gives 0.
double numberValue(std::string_view text);

// The same in single precision; a value beyond its range counts as no number, 0.
float singleValue(std::string_view text);

// Whether the text, blanks ignored, is one number and nothing else, within single precision
// once divided by `perValue` (a volume in cm3 is held in m3): what a field of a file must hold
// to be taken as its value.
bool holdsOneNumber(std::string_view text, double perValue = 1);

// The single-precision value of a text that holds one number (holdsOneNumber), read once;
// nothing for any other text.
std::optional<float> oneNumberValue(std::string_view text);

// The value of a field in one of the two forms the program writes its numbers in, read without
// taking the text apart character by character: a scientific "##.##^^^^" (" 1.20E-05",
// "-3.40E-06") and a decimal with one digit after the point, right-aligned in its field ("  0.0",
// "-12.5"). Where it gives a value, oneNumberValue and singleValue give the same; nothing for
// any other text, which they read.
std::optional<float> writtenFieldValue(std::string_view field);

}  // namespace specimens

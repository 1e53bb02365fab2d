// The pieces every export writes: numbers that read back as the value they stand for, names
// and remarks in UTF-8 or in plain ASCII, steps as the treatment they name.
#pragma once

#include <string>
#include <string_view>

#include "analysis/decay.h"
#include "analysis/vector3.h"
#include "specimens/specimen.h"

namespace exchange {

// The shortest decimal form that reads back as exactly this value ("1.85e-06", "39", "0.5").
std::string exactNumber(double value);
std::string exactNumber(float value);
// A value derived from the stored ones (a quotient, a direction), written at their precision,
// single, so that 1e-05 / 8e-06 is 1.25 and not 1.2499999715782906.
std::string derivedNumber(double value);
// The same two, appended to a text (a table being written).
void appendExactNumber(std::string& out, double value);
void appendDerivedNumber(std::string& out, double value);

// The value a stored single-precision number stands for: the decimal it reads as (its
// shortest form) in double precision, so that what is derived from it carries no binary
// noise of its own: 7.48e-07 / 8e-06 is 0.0935, where the floats' quotient is 0.093499996.
double storedValue(float value);
// A line's moment in the specimen's axes, of stored values (A m2).
analysis::Vec3 storedMoment(const specimens::MeasurementLine& line);

// Code page 866 text in UTF-8.
std::string utf8Text(std::string_view cp866);
// Code page 866 text in printable ASCII: Cyrillic letters transliterated ("Ж" -> "ZH"), a tab
// a blank, everything else "?".
std::string asciiText(std::string_view cp866);

// A text field of a comma-separated file (RFC 4180): quoted where it holds a comma, a quote or
// a line end, and led by an apostrophe where it starts as a spreadsheet formula would ("=",
// "+", "-", "@", a tab or a carriage return), so that opening the file runs nothing.
std::string csvField(std::string_view utf8);

// A step label without the blanks that filled its field in the file ("NRM ").
std::string_view trimmedLabel(std::string_view label);

// Anhysteretic remanence: the label "ARN" names no cleaning but an acquired remanence.
bool isAnhysteretic(std::string_view label);

}  // namespace exchange

// The pieces every export writes: numbers that read back as the value they stand for, names
// and remarks in UTF-8 or in plain ASCII, steps as the treatment they name.
#pragma once

#include <string>
#include <string_view>

#include "analysis/decay.h"

namespace exchange {

// The shortest decimal form that reads back as exactly this value ("1.85e-06", "39", "0.5").
std::string exactNumber(double value);
std::string exactNumber(float value);
// A value derived from the stored ones (a quotient, a direction), written at their precision,
// single, so that 1e-05 / 8e-06 is 1.25 and not 1.2499999715782906.
std::string derivedNumber(double value);

// Code page 866 text in UTF-8.
std::string utf8Text(std::string_view cp866);
// Code page 866 text in printable ASCII: Cyrillic letters transliterated ("Ж" -> "ZH"), a tab
// a blank, everything else "?".
std::string asciiText(std::string_view cp866);

// A step label without the blanks that filled its field in the file ("NRM ").
std::string_view trimmedLabel(std::string_view label);

// The site of a specimen, named by its number without the trailing letters: "12A" -> "12"
// (a number of letters only is its own site).
std::string_view siteOfSpecimen(std::string_view name);

// Anhysteretic remanence: the label "ARN" names no cleaning but an acquired remanence.
bool isAnhysteretic(std::string_view label);

}  // namespace exchange

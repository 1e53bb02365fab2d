// The numbers of the rows that the analysis keys add under the plots: through a template as
// the old rows print theirs, but never with the "%" of a value too wide for its field, and
// never a rounded zero with a minus.
#pragma once

#include <string>
#include <string_view>

#include "platform/dos_colour.h"
#include "platform/text_screen.h"

namespace plots {

// The value through the template (a field of "#" and "."). A value too wide for the field
// widens it by up to three digits (DANG=180.0, k=17934941.6), a wider one takes the
// exponential form ( 1.79E+12); a value that rounds to zero shows no minus.
std::string analysisNumber(std::string_view pattern, double value);

// The label in its colour, then the value so in the value's colour: white and yellow, as in
// the rows of the fit and of the mean.
void printAnalysisValue(platform::TextScreen& text, std::string_view label,
                        std::string_view pattern, double value,
                        platform::DosColour labelColour = platform::DosColour::White,
                        platform::DosColour valueColour = platform::DosColour::Yellow);

}  // namespace plots

// The site a specimen belongs to, by its number: the rule every mean, export and plot that
// groups specimens by site follows.
#pragma once

#include <string_view>

namespace sites {

// The specimen's number in code page 866 without its trailing letters, Latin or Cyrillic:
// "12A", "12a" and "12Б" are site "12" (a number of letters only is its own site).
std::string_view siteOfSpecimen(std::string_view cp866Name);

}  // namespace sites

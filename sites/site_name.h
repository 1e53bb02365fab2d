// The site a specimen belongs to, by its number: the rule every mean, export and plot that
// groups specimens by site follows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sites/interpretation.h"

namespace sites {

// The interpretation file's column of a fit's site, which a spreadsheet may fill in.
inline constexpr std::string_view SITE_COLUMN = "site";

// The specimen's number in code page 866 without its trailing letters, Latin or Cyrillic:
// "12A", "12a" and "12Б" are site "12" (a number of letters only is its own site).
std::string_view siteOfSpecimen(std::string_view cp866Name);

// The site of a kept fit: its `site` column where that is filled (blanks around it ignored),
// otherwise its specimen's by number. In code page 866.
std::string siteOf(const Interpretation& record);

// A `site` column's value in code page 866, blanks around it taken away; nothing when it holds
// a character outside the code page or a control character.
std::optional<std::string> siteColumnText(std::string_view utf8);

}  // namespace sites

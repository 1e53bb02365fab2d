// The rules of DOS names that the file service and the program share: upper case is the
// ASCII letters' (typed names are upper-cased the same way), and "*" and "?" wildcards.
#pragma once

#include <string>
#include <string_view>

namespace platform {

char upperAscii(char c);
std::string upperAscii(std::string_view text);
bool sameIgnoringCase(std::string_view a, std::string_view b);

// DOS matching: the name and the pattern split at their last point into a base and an
// extension (empty without a point), each part matched alone; "*" takes any run of
// characters, "?" one. So "*.pmd" takes "12a.PMD" but neither "12A" nor "12A.PMDX".
bool matchesWildcard(std::string_view pattern, std::string_view name);

}  // namespace platform

// PMD files in the variant that other analysis programs read correctly: angles in 5 columns,
// a title line of their own, step labels of a letter and three digits, ASCII text. Columns
// stay where the program's own files have them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "specimens/specimen.h"

namespace exchange {

inline constexpr std::string_view PMD_COMPAT_TITLES =
    " PAL  Xc (Am2)  Yc (Am2)  Zc (Am2)  MAG(A/m)   Dg    Ig    Ds    Is   a95 ";

// The lines of the file (each to be ended by CR LF), or why the specimen cannot be written
// in the variant (a value too wide for its field, a step label it has no form for).
struct PmdCompatFile {
    std::vector<std::string> lines;
    std::string refusal;  // English, naming the specimen and the value; empty when written
    bool ok() const { return refusal.empty(); }
};

PmdCompatFile pmdCompatFile(const specimens::Specimen& specimen);

}  // namespace exchange

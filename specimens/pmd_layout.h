// The lines of a PMD file: the remark, the header line with the orientation, the volume and
// the date, the column titles, and one data line per cleaning step, in fixed columns.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/clock.h"
#include "specimens/specimen.h"

namespace specimens {

inline constexpr std::string_view PMD_COLUMN_TITLES =
    "PAL   Xc (Am2)  Yc (Am2)  Zc (Am2)  MAG(A/m)   Dg    Ig    Ds    Is   a95 ";

// Line 2: name, a, b, s, d and the volume in cm³, then the date and time of writing.
std::string pmdHeaderLine(const SpecimenHeader& header, const platform::DateTime& written);
std::string pmdDataLine(const MeasurementLine& line);
// Lines 1 to 3, and the data lines when asked for.
std::vector<std::string> pmdFileLines(const Specimen& specimen, const platform::DateTime& written,
                                      bool withData);

// a, b, s, d and v from line 2; the name and the date in it are not used. A field that holds
// no number reads as 0.
void readPmdHeaderLine(std::string_view line, SpecimenHeader& header);
MeasurementLine readPmdDataLine(std::string_view line);

// A field of a line that holds text but not one number: its column title ("a", "Xc", "a95")
// and the text that stands in its place. A blank field is no such field: it reads as 0.
struct UnreadableValue {
    std::string_view field;
    std::string text;
};
// The first such field of line 2.
std::optional<UnreadableValue> unreadableHeaderValue(std::string_view line);
// A data line whose values stand out of their columns (a character where the program leaves a
// blank between two fields) and whose words do not give each of them whole.
struct ValuesOutOfColumns {};
// A data line cut short inside its values, or a fragment left where two programs wrote at
// once: not a whole line. A whole one reaches the end of the alpha95 (column 73, as a file whose
// trailing blanks an editor cut keeps it), or is blank, or holds a step label alone (T or M and
// digits, NRM, ARN), as lists of steps made by hand do; a line out of its columns is whole when
// its words give it all.
struct LineCutShort {};
// A data line read with every value checked, each read once: the line, its first field that
// holds no number, values out of their columns, or a line cut short. A line whose columns would
// cut a value (one shifted by hand, or a number longer than its field) is read by its
// blank-separated words when they give the step label, the nine values and the comment whole
// and unambiguously.
std::variant<MeasurementLine, UnreadableValue, ValuesOutOfColumns, LineCutShort>
readCheckedPmdDataLine(std::string_view line);

}  // namespace specimens

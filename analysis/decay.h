// The decay of a specimen's intensity through its cleaning steps: the treatment a step label
// names, the median destructive field or temperature (MDF) and the vector difference sum.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "analysis/result.h"
#include "analysis/vector3.h"

namespace analysis {

struct Treatment {
    enum class Kind { None, Thermal, AlternatingField };
    Kind kind = Kind::None;
    double value = 0;  // degrees Celsius for Thermal, millitesla for AlternatingField
};

// "T300" heated to 300 °C, "M20" 20 mT; NRM, ARN and any other label are untreated (0).
// Not the screens' cleaning parameter (specimens/step_label.h), which reads the label's fixed
// field as the old decay curve did: a fit or an export must not take "T3X0" for 3 °C.
Treatment treatmentOf(std::string_view stepLabel);

// "°C" or "mT" (UTF-8); empty for untreated steps.
std::string_view treatmentUnit(Treatment::Kind kind);

struct Mdf {
    double value = 0;
    Treatment::Kind kind = Treatment::Kind::None;
};

// "MDT", the median destructive temperature, for a heated series; "MDF" for fields.
std::string_view mdfName(Treatment::Kind kind);

// From the first step's intensity, the first later step at or below half of it; the
// treatment is interpolated linearly between that step and the one before. Refused when half
// is never reached, the first step has no intensity, or the two steps are not of one kind.
Result<Mdf> medianDestructiveField(std::span<const Vec3> steps,
                                   std::span<const Treatment> treatments);

// At step i of n: the lengths |m_j - m_(j+1)| for j from i to n - 1, plus |m_n|.
std::vector<double> vectorDifferenceSums(std::span<const Vec3> steps);

}  // namespace analysis

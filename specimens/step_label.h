// The cleaning-step label of a measurement line: "T" (temperature) or "M" (magnetic field)
// and the step, such as T650 or M100, or NRM and ARN after a confirmation.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace specimens {

// The label's field in the file: the kind letter and three characters of the step.
inline constexpr std::size_t STEP_LABEL_WIDTH = 4;

// The kind letter ("T", "M", "N" of NRM); empty for an empty label.
std::string_view stepKind(std::string_view label);

// What follows the kind letter within the label's field: "650" of T650, "RM" of NRM.
std::string_view stepWithoutKind(std::string_view label);

// The number in the last three characters of the label as it stands in its field, 0 when
// they begin with no number: T650 gives 650, M5 gives 5, NRM gives 0.
float cleaningParameter(std::string_view label);

// Asks until a label of 2 to 4 characters, none a tab, is accepted; `label` holds the default on
// entry and the accepted label, in capitals, on return.
void enterStepLabel(platform::Platform& platform, std::string& label);

}  // namespace specimens

// The cleaning-step label of a measurement line: "T" (temperature) or "M" (magnetic field)
// and the step, such as T650 or M100, or NRM and ARN after a confirmation.
#pragma once

#include <string>

#include "platform/platform.h"

namespace specimens {

// Asks until a label of 2 to 4 characters is accepted; `label` holds the default on entry
// and the accepted label, in capitals, on return.
void enterStepLabel(platform::Platform& platform, std::string& label);

}  // namespace specimens

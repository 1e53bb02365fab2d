// The two polarities of a set of directions: split by the principal axis of their
// orientation tensor, as the reversal test and the palaeopole split them.
#pragma once

#include <span>
#include <vector>

#include "analysis/vector3.h"

namespace analysis {

// For each unit vector, whether it lies on the side of the principal axis taken in the lower
// hemisphere (z >= 0): its dot product with that axis is not negative. An empty set gives an
// empty answer.
std::vector<bool> onPrincipalSide(std::span<const Vec3> units);

}  // namespace analysis

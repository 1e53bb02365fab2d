// The question before the first measurement of a run: cubes or cores, which fixes the standard
// volume that turns readings into moments.
#pragma once

#include "platform/platform.h"

namespace measure {

inline constexpr float CUBE_VOLUME_M3 = 8.0e-6f;
inline constexpr float CORE_VOLUME_M3 = 11.2e-6f;

// Asks until 1 (cubes) or a number up to 2 (cores) is given; the standard volume in m³.
float askSpecimenKind(platform::Platform& platform);

}  // namespace measure

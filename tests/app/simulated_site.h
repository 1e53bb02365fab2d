// Specimens of the simulated site measured through a thermal series, as the measurement
// would write their PMD files: for tests of the commands on realistic data.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "specimens/specimen.h"

namespace app_tests {

inline const std::vector<std::string> THERMAL_SERIES = {"NRM",  "T100", "T150", "T200", "T250",
                                                        "T300", "T350", "T400", "T450", "T500",
                                                        "T530", "T560", "T580"};

// Specimen `name`, oriented by a, b, s, d, measured in four positions after each step.
specimens::Specimen measuredSpecimen(std::uint64_t seed, const std::string& name, float a, float b,
                                     float s, float d);

// The PMD file of the specimen in the folder, as the program writes it.
void writePmdFile(const std::filesystem::path& folder, const specimens::Specimen& specimen);

}  // namespace app_tests

#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace shell {

// Two pages of advice on working with the instrument and the program (key "?").
void showInformation(platform::Platform& platform);

// Whether tunes are played, and how many specimen positions a measurement uses (key "C").
void editConfiguration(platform::Platform& platform, std::int16_t& positionCount,
                       std::int16_t& musicOn);

}  // namespace shell

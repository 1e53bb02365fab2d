// libchafa's database of terminals: the pictures the terminal of an environment shows.
#pragma once

#include <string>
#include <vector>

#include "platform/terminal/picture_mode.h"

namespace platform::terminal {

// Kitty images where the terminal takes them, else sixels where it takes those, else symbols.
PictureMode chafaPictureMode(const std::vector<std::string>& environment);

}  // namespace platform::terminal

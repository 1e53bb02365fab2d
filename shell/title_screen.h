#pragma once

#include "platform/platform.h"

namespace shell {

// The title with the key words of the menu, shown once at start-up.
void showTitleScreen(platform::Platform& platform);

}  // namespace shell

// The desktop module of this build, loaded as the program loads it, for the tests of the
// window and the audio device.
#pragma once

#include "platform/desktop/desktop_module.h"

namespace testing_support {

// Throws, with the loader's message, when the module cannot be loaded.
const platform::desktop::DesktopModule& desktopModule();

}  // namespace testing_support

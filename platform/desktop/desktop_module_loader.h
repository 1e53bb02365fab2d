// The desktop module (platform/desktop/desktop_module.h), loaded at run time: only the window
// front end and the audio device need it, and with it SDL and the desktop's libraries.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/desktop/desktop_module.h"

namespace platform::desktop {

// Where the module is looked for, in this order: beside the binary (the build tree), then in
// ../lib/jr4lab/ from the binary's folder (an installation: /usr/lib/jr4lab/ for
// /usr/bin/jr4lab).
std::vector<std::filesystem::path> desktopModulePlaces(const std::filesystem::path& binaryFolder);

// The module in the first of `places` that holds its file. Nothing, with one line for the
// operator in `error`, when none does or the module cannot be loaded (SDL missing, for one).
// A loaded module stays loaded until the process ends.
const DesktopModule* loadDesktopModule(const std::vector<std::filesystem::path>& places,
                                       std::string& error);

// The module of the running binary, from the places around it.
const DesktopModule* loadDesktopModule(std::string& error);

}  // namespace platform::desktop

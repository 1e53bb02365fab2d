/*
 * Locates and loads the desktop module by passing its names to the general module functions and
 * casting the result to DesktopModule.
 */
#include "platform/desktop/desktop_module_loader.h"

#include "platform/run_time_module.h"

namespace platform::desktop {
namespace {

constexpr ModuleName DESKTOP{DESKTOP_MODULE_FILE, DESKTOP_MODULE_ENTRY, "desktop module"};

}  // namespace

std::vector<std::filesystem::path> desktopModulePlaces(const std::filesystem::path& binaryFolder) {
    return modulePlaces(binaryFolder, DESKTOP);
}

const DesktopModule* loadDesktopModule(const std::vector<std::filesystem::path>& places,
                                       std::string& error) {
    // The cast checks nothing at run time: it relies on the entry function named in DESKTOP
    // returning a DesktopModule.
    return static_cast<const DesktopModule*>(loadModule(places, DESKTOP, error));
}

const DesktopModule* loadDesktopModule(std::string& error) {
    return static_cast<const DesktopModule*>(loadModule(DESKTOP, error));
}

}  // namespace platform::desktop

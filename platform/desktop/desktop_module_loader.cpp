#include "platform/desktop/desktop_module_loader.h"

#include <dlfcn.h>

#include <system_error>

namespace platform::desktop {
namespace {

const DesktopModule* loadFrom(const std::filesystem::path& file, std::string& error) {
    // Never closed: the windows and sinks it made may live to the end of the process.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        error = "cannot load the desktop module " + file.string() + ": " + dlerror();
        return nullptr;
    }
    using Entry = const DesktopModule* (*)();
    auto entry = reinterpret_cast<Entry>(dlsym(handle, DESKTOP_MODULE_ENTRY));
    if (entry == nullptr) {
        error = file.string() + " is not a desktop module of jr4lab";
        return nullptr;
    }
    return entry();
}

}  // namespace

std::vector<std::filesystem::path> desktopModulePlaces(const std::filesystem::path& binaryFolder) {
    return {binaryFolder / DESKTOP_MODULE_FILE,
            (binaryFolder / ".." / "lib" / "jr4lab").lexically_normal() / DESKTOP_MODULE_FILE};
}

const DesktopModule* loadDesktopModule(const std::vector<std::filesystem::path>& places,
                                       std::string& error) {
    std::string looked;
    for (const std::filesystem::path& file : places) {
        std::error_code ignored;
        if (std::filesystem::exists(file, ignored)) {
            return loadFrom(file, error);
        }
        looked += (looked.empty() ? "" : ", ") + file.parent_path().string();
    }
    error = std::string("the desktop module ") + DESKTOP_MODULE_FILE +
            " is not installed (looked in " + looked + ")";
    return nullptr;
}

const DesktopModule* loadDesktopModule(std::string& error) {
    std::error_code failure;
    std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", failure);
    if (failure) {
        error = "cannot find the desktop module: /proc/self/exe: " + failure.message();
        return nullptr;
    }
    return loadDesktopModule(desktopModulePlaces(binary.parent_path()), error);
}

}  // namespace platform::desktop

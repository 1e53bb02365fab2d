/*
 * Finds a shared library near the running binary, loads it and returns what its entry function
 * gives. The binary's own path yields the candidate places, and the first one where the file
 * exists is used. If that file fails to load, the later places are not tried.
 */
#include "platform/run_time_module.h"

#include <dlfcn.h>

#include <system_error>

namespace platform {
namespace {

// RTLD_NOW resolves the module's functions at once, so an unresolved one fails here with a message
// instead of in the middle of a run. RTLD_LOCAL keeps its symbols from serving libraries loaded
// later.
const void* loadFrom(const std::filesystem::path& file, const ModuleName& name,
                     std::string& error) {
    // Never closed: what the module made may live to the end of the process.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        error =
            std::string("cannot load the ") + name.what + " " + file.string() + ": " + dlerror();
        return nullptr;
    }
    using Entry = const void* (*)();
    auto entry = reinterpret_cast<Entry>(dlsym(handle, name.entry));
    if (entry == nullptr) {
        error = file.string() + " is not a " + name.what + " of jr4lab";
        return nullptr;
    }
    return entry();
}

}  // namespace

std::vector<std::filesystem::path> modulePlaces(const std::filesystem::path& binaryFolder,
                                                const ModuleName& name) {
    return {binaryFolder / name.file,
            (binaryFolder / ".." / "lib" / "jr4lab").lexically_normal() / name.file};
}

const void* loadModule(const std::vector<std::filesystem::path>& places, const ModuleName& name,
                       std::string& error) {
    std::string looked;
    for (const std::filesystem::path& file : places) {
        std::error_code ignored;
        // The error_code overload does not throw; a place that cannot be examined counts as not
        // holding the file.
        if (std::filesystem::exists(file, ignored)) {
            return loadFrom(file, name, error);
        }
        looked += (looked.empty() ? "" : ", ") + file.parent_path().string();
    }
    error = std::string("the ") + name.what + " " + name.file + " is not installed (looked in " +
            looked + ")";
    return nullptr;
}

const void* loadModule(const ModuleName& name, std::string& error) {
    std::error_code failure;
    // The link names the binary itself, whatever the working directory or the command typed.
    std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", failure);
    if (failure) {
        error =
            std::string("cannot find the ") + name.what + ": /proc/self/exe: " + failure.message();
        return nullptr;
    }
    return loadModule(modulePlaces(binary.parent_path(), name), name, error);
}

}  // namespace platform

// A shared library of the program loaded at run time (dlopen), so that the binary links none
// of the libraries it needs: looked for beside the binary (the build tree), then in
// ../lib/jr4lab/ from the binary's folder (an installation: /usr/lib/jr4lab/ for
// /usr/bin/jr4lab). A loaded module stays loaded until the process ends.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

struct ModuleName {
    const char* file;   // "jr4lab-desktop.so"
    const char* entry;  // the function that returns the module's table
    const char* what;   // "desktop module", for the operator's messages
};

std::vector<std::filesystem::path> modulePlaces(const std::filesystem::path& binaryFolder,
                                                const ModuleName& name);

// The table the entry of the module in the first of `places` that holds its file returns.
// Nothing, with one line for the operator in `error`, when none does or it cannot be loaded.
const void* loadModule(const std::vector<std::filesystem::path>& places, const ModuleName& name,
                       std::string& error);

// The same from the places around the running binary.
const void* loadModule(const ModuleName& name, std::string& error);

}  // namespace platform

// The jr4lab program run as a script runs a command: in a folder, with an empty settings
// folder (the tester's own settings are never read), its output and errors caught; one that
// has not ended after a minute is killed (status 124), so that a hang fails its test.
#pragma once

#include <filesystem>
#include <string>

namespace app_tests {

struct Ran {
    int status = -1;
    std::string out, err;
};

Ran runCommand(const std::filesystem::path& folder, const std::string& arguments);

// The whole content of a file.
std::string fileBytes(const std::filesystem::path& path);

}  // namespace app_tests

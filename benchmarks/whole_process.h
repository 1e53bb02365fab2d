// The program as a script starts it, for benchmarks of whole commands: a scratch folder, and
// one run of jr4lab with its output thrown away.
#pragma once

#include <sys/resource.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace benchmark_support {

// A new empty folder under the system's temporary folder; the caller removes it.
std::filesystem::path freshFolder();

struct ProcessEnd {
    int exitStatus = 0;
    rusage usage{};  // the run's CPU times and peak memory
};

// Starts jr4lab with the arguments (after the program's name), its standard output to
// /dev/null, in `environment` ("NAME=value" entries; this process's own when there is none),
// and waits. Nothing when it could not start or did not exit by itself.
std::optional<ProcessEnd> runToEnd(const std::vector<std::string>& arguments,
                                   const std::optional<std::vector<std::string>>& environment);

// The same in this process's environment: whether it ended with status 0.
bool runsToSuccess(const std::vector<std::string>& arguments);

}  // namespace benchmark_support

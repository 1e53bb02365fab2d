// The program as a script starts it, for benchmarks of whole commands: a scratch folder, and
// one run of jr4lab with its output thrown away.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace benchmark_support {

// A new empty folder under the system's temporary folder; the caller removes it.
std::filesystem::path freshFolder();

// Starts jr4lab with the arguments (after the program's name), its standard output to
// /dev/null, and waits: whether it ended with status 0.
bool runsToSuccess(const std::vector<std::string>& arguments);

}  // namespace benchmark_support

// The input as a host file: a regular file in memory holding exactly the bytes, named by a
// path, so that a target reads it through the program's own reading of host files.
#pragma once

#include <string>
#include <string_view>

namespace fuzzing {

// The path of the file, the same for the whole run; each call replaces its bytes.
std::string inputFile(std::string_view bytes);

}  // namespace fuzzing

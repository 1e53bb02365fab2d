// The files of a lab as the program writes them, for the whole-process benchmarks: a thermal
// series of any length, and a folder of specimens with their kept fits.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace benchmark_support {

// The PMD file `fileName` of specimen `name` in the folder: a thermal series of `lines` steps
// decaying along one direction with a little scatter, its labels repeating as a long series'
// do (T20 to T679, each of them several times when there are more than 660 lines).
void writeSpecimen(const std::filesystem::path& folder, const std::string& fileName,
                   const std::string& name, int lines);

// A new folder of `count` specimens of 20 lines, named as the program names new files
// (1a.pmd, 2a.pmd, ...), and an interpretation file keeping a ChRM line of each.
std::filesystem::path siteFolder(int count);

// The metadata that export magic asks for, as options.
extern const std::vector<std::string> MAGIC_METADATA;

}  // namespace benchmark_support

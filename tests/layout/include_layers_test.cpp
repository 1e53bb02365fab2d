// The layers of the program, read from its sources: a folder includes only folders of its own
// layer or below, and of the program's folders only app/ includes a backend.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// Top to bottom: what a folder of a higher number may include from one of a lower or equal
// number. The activities share one layer.
const std::map<std::string, int> LAYERS = {
    {"platform", 0}, {"shell", 1}, {"analysis", 2}, {"sites", 3}, {"exchange", 4}, {"specimens", 5},
    {"measure", 5},  {"plots", 5}, {"editor", 5},   {"menu", 6},  {"app", 7},
};

// The one type every layer shares: the specimen in memory.
constexpr std::string_view SHARED_HEADER = "specimens/specimen.h";

// The backends behind the platform's interfaces.
const std::set<std::string> BACKENDS = {"terminal",   "window", "headless",
                                        "instrument", "audio",  "desktop"};

struct Include {
    std::string file;    // the including file, from the source folder
    std::string target;  // what it includes: "sites/site_mean.h"
};

std::vector<Include> includesOf(const std::string& folder) {
    static const std::regex INCLUDE(R"re(^\s*#\s*include\s*"([^"]+)")re");
    const std::filesystem::path root(JR4LAB_SOURCE_DIR);
    std::vector<Include> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".h" && extension != ".cpp") {
            continue;
        }
        std::ifstream in(entry.path());
        std::string line;
        std::smatch match;
        while (std::getline(in, line)) {
            if (std::regex_search(line, match, INCLUDE)) {
                found.push_back({entry.path().lexically_relative(root).string(), match[1]});
            }
        }
    }
    return found;
}

std::string topFolder(const std::string& path) {
    return path.substr(0, path.find('/'));
}

// "platform/terminal/x.h" is a backend's; "platform/files.h" an interface.
bool isBackend(const std::string& path) {
    if (topFolder(path) != "platform") {
        return false;
    }
    const std::string rest = path.substr(path.find('/') + 1);
    const std::size_t slash = rest.find('/');
    return slash != std::string::npos && BACKENDS.contains(rest.substr(0, slash));
}

TEST(IncludeLayers, NoFolderIncludesOneAboveIt) {
    for (const auto& [folder, layer] : LAYERS) {
        for (const Include& include : includesOf(folder)) {
            const auto target = LAYERS.find(topFolder(include.target));
            if (target == LAYERS.end() || include.target == SHARED_HEADER) {
                continue;  // a library's own header, or the shared specimen
            }
            EXPECT_LE(target->second, layer) << include.file << " includes " << include.target;
        }
    }
}

TEST(IncludeLayers, OnlyTheLaunchCodeIncludesABackend) {
    for (const auto& [folder, layer] : LAYERS) {
        if (folder == "app" || folder == "platform") {
            continue;
        }
        for (const Include& include : includesOf(folder)) {
            EXPECT_FALSE(isBackend(include.target))
                << include.file << " includes " << include.target;
        }
    }
}

TEST(IncludeLayers, TheSpecimenFilesKnowNoArithmetic) {
    for (const Include& include : includesOf("specimens")) {
        EXPECT_NE(topFolder(include.target), "analysis")
            << include.file << " includes " << include.target;
        EXPECT_NE(topFolder(include.target), "sites")
            << include.file << " includes " << include.target;
    }
}

}  // namespace

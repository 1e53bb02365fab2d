// DOS paths turned into host paths: the drive's folder, then every component found whatever
// its letter case. Host names are UTF-8; DOS names are code page 866.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace platform {

// Upper-case drive letters to absolute host folders.
using DriveMap = std::map<char, std::string>;

struct HostPath {
    std::string folder;  // the host folder that holds the last component
    std::string name;    // the last component as found on disk, or as given when absent
    bool exists = false;
    std::string full() const { return name.empty() ? folder : folder + "/" + name; }
};

// The host form of a DOS path. Every component but the last must be an existing folder;
// "." stays, ".." goes up but never above the drive's folder. A path that ends with a
// separator names a folder, which is then `folder` with an empty `name`.
FileResult<HostPath> hostPathFor(const DriveMap& drives, std::string_view dosPath);

// A DOS name in UTF-8; nothing for a control character.
std::optional<std::string> hostName(std::string_view dosName);

// Splits "C:\DATA\*.pmd" into "C:\DATA\" and "*.pmd".
std::pair<std::string_view, std::string_view> splitFolder(std::string_view dosPath);

}  // namespace platform

// Drives C: and D: in folders fenced in by files and folders the program must never create,
// read into a specimen, replace or delete: some with the names of the drives' own files, so
// that a path that gets out of its drive finds something to harm.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/host_files.h"
#include "support/temporary_folder.h"

namespace reliability_tests {

class FencedDrives {
  public:
    // The remark of the specimens outside the drives, and a name found only there: a screen
    // that shows either has read outside.
    static constexpr std::string_view OUTSIDE_REMARK = "OUTSIDE";
    static constexpr std::string_view OUTSIDE_NAME = "WALL";

    FencedDrives();

    const std::filesystem::path& root() const { return root_.path(); }
    std::filesystem::path drive(char letter) const;
    platform::HostFiles& files() { return files_; }

    // Everything under the root but the drive folders: each path with its bytes, or "<folder>".
    std::map<std::string, std::string> outside() const;
    // The host paths of the files in the drive folders, sub-folders included.
    std::vector<std::filesystem::path> driveFiles() const;

  private:
    testing_support::TemporaryFolder root_;
    platform::HostFiles files_;
};

}  // namespace reliability_tests

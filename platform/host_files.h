// The file service on the host's file system: each drive letter is a host folder.
#pragma once

#include <cstdint>

#include "platform/files.h"
#include "platform/host_path.h"

namespace platform {

class HostFiles : public Files {
  public:
    // Relative folders are taken from the current folder; a drive not in the map has none.
    explicit HostFiles(DriveMap drives);

    FileResult<std::vector<std::string>> search(std::string_view pattern) const override;
    FileError folderStatus(std::string_view folder) const override;
    FileResult<std::vector<std::string>> readLines(std::string_view path) const override;
    FileError createNew(std::string_view path, std::span<const std::string> lines) override;
    FileError replace(std::string_view path, std::span<const std::string> lines) override;
    FileError append(std::string_view path, std::span<const std::string> lines) override;
    FileError remove(std::string_view path) override;
    FileError createFolder(std::string_view folder) override;

  private:
    DriveMap drives_;
    std::uint64_t temporaryCount_ = 0;
};

}  // namespace platform

// A file service held in memory: the fuzz targets read their input through it, as the program
// reads a file, without touching the disk.
#pragma once

#include <map>
#include <string>

#include "platform/files.h"

namespace fuzzing {

class MemoryFiles : public platform::Files {
  public:
    // Puts a file under its DOS name ("C:\DATA\F.PMD"); names are compared in upper case.
    void put(std::string_view path, std::string bytes);
    // The bytes of a file, or nothing when there is none.
    const std::string* bytes(std::string_view path) const;

    platform::FileResult<std::vector<std::string>> search(std::string_view pattern) const override;
    platform::FileError folderStatus(std::string_view folder) const override;
    platform::FileResult<std::vector<std::string>> readLines(std::string_view path) const override;
    platform::FileError createNew(std::string_view path,
                                  std::span<const std::string> lines) override;
    platform::FileError replace(std::string_view path, std::span<const std::string> lines) override;
    platform::FileError append(std::string_view path, std::span<const std::string> lines) override;
    platform::FileError remove(std::string_view path) override;
    platform::FileError createFolder(std::string_view folder) override;
    platform::FileError appendRecord(std::string_view path, std::string_view bytes) override;
    platform::FileError change(std::string_view path, platform::WhenAbsent absent,
                               const platform::FileChanger& changer) override;

  private:
    std::map<std::string, std::string> files_;
};

}  // namespace fuzzing

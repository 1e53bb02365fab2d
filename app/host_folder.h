// A host folder as the commands see it: the program's own file service with drive C: mapped
// to the folder, so that PMD files and the interpretation file are read and written exactly
// as the screens do.
#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "platform/host_files.h"
#include "specimens/interpretation_file.h"
#include "specimens/specimen.h"

namespace app {

class HostFolder {
  public:
    // The folder's DOS path on its drive.
    static constexpr std::string_view DOS_FOLDER = "C:\\";

    explicit HostFolder(const std::filesystem::path& folder);

    const std::filesystem::path& path() const { return path_; }
    platform::Files& files() { return files_; }

    // The specimen of a file of the folder (its host name), or the reason it cannot be read.
    std::variant<specimens::Specimen, std::string> specimen(const std::string& fileName) const;
    // The host names of the folder's PMD files, sorted.
    std::variant<std::vector<std::string>, std::string> pmdFiles() const;
    // The folder's kept fits, or the reason (with the line) the file cannot be read.
    std::variant<std::vector<specimens::Interpretation>, std::string> interpretations() const;
    // The path of the interpretation file on the host, for messages.
    std::string interpretationFile() const;

  private:
    std::filesystem::path path_;
    platform::HostFiles files_;
};

// The folder of a file named by its host path, and the file's name in it.
struct HostFile {
    std::filesystem::path folder;
    std::string name;
};
HostFile hostFileOf(const std::string& path);

// Why the file service failed, for a command's message: "no such file".
std::string fileErrorText(platform::FileError error);

}  // namespace app

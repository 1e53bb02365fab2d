// A host folder as the commands see it: the program's own file service with drive C: mapped
// to the folder, so that PMD files and the interpretation file are read and written exactly
// as the screens do.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/host_files.h"
#include "sites/interpretation_file.h"
#include "sites/interpretation_index.h"
#include "specimens/specimen.h"

namespace app {

class HostFolder {
  public:
    // The folder's DOS path on its drive.
    static constexpr std::string_view DOS_FOLDER = "C:\\";

    explicit HostFolder(const std::filesystem::path& folder);

    const std::filesystem::path& path() const { return path_; }
    platform::Files& files() { return files_; }

    // The specimen of a file of the folder (its host name, exactly as on disk), or the reason
    // it cannot be read.
    std::variant<specimens::Specimen, std::string> specimen(const std::string& fileName) const;
    // The host names of the folder's PMD files as they are on disk, from one listing, in the
    // order of their names in upper case.
    std::variant<std::vector<std::string>, std::string> pmdFiles() const;
    // The folder's kept fits, one per specimen and component, or the reason (with the line)
    // the file cannot be read.
    std::variant<sites::DistinctInterpretations, std::string> interpretations() const;
    // The path of the interpretation file on the host, for messages.
    std::string interpretationFile() const;

  private:
    std::filesystem::path path_;
    platform::HostFiles files_;
};

// A folder with its kept fits, read once for all its specimens and found by specimen.
struct FolderFits {
    FolderFits(const std::filesystem::path& path, sites::DistinctInterpretations kept)
        : folder(path),
          records(std::move(kept.records)),
          repeated(std::move(kept.repeated)),
          index(records) {}
    FolderFits(const FolderFits&) = delete;
    FolderFits& operator=(const FolderFits&) = delete;

    // What the commands say of each row of `specimen` (and `component`, when given) that a
    // later row replaces; the commands leave it out and end with COMMAND_UNUSABLE_INPUT.
    std::vector<std::string> repeatedRows(std::string_view specimen,
                                          std::optional<std::string_view> component) const;

    HostFolder folder;
    std::vector<sites::Interpretation> records;
    std::vector<sites::Interpretation> repeated;  // rows that later rows replace
    sites::InterpretationIndex index;
};

// The folders of a command's files, each read the first time one of its files is asked for.
class FoldersWithFits {
  public:
    // The folder, or why its interpretation file cannot be read.
    std::variant<FolderFits*, std::string> of(const std::filesystem::path& path);

  private:
    std::map<std::filesystem::path, std::unique_ptr<FolderFits>> folders_;
};

// The folder of a file named by its host path, and the file's name in it.
struct HostFile {
    std::filesystem::path folder;
    std::string name;
};
HostFile hostFileOf(const std::string& path);

// The specimen of a file named by its host path, or the line for the user: "PATH: why".
std::variant<specimens::Specimen, std::string> namedSpecimen(const std::string& path);

// Why the file service failed, for a command's message: "no such file".
std::string fileErrorText(platform::FileError error);
// Why `out` could not be written. A failed write says only that it failed: the cause is found
// again from the folder it goes to ("its folder /media/usb/x does not exist", "the disk is
// full").
std::string writeFailureText(const std::filesystem::path& out, platform::FileError error);

}  // namespace app

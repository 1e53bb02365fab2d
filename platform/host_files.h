// The file service on the host's file system: each drive letter is a host folder.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/host_file_lock.h"
#include "platform/host_path.h"

namespace platform {

class HostFiles : public Files {
  public:
    // Relative folders are taken from the current folder; a drive not in the map has none.
    // A change waits at most `lockPatience` for another program's lock.
    explicit HostFiles(const DriveMap& drives,
                       std::chrono::milliseconds lockPatience = LOCK_PATIENCE);

    FileResult<std::vector<std::string>> search(std::string_view pattern) const override;
    // As search, but the names as they are on disk (UTF-8, their own letter case), so that
    // each file can then be opened without looking its name up again.
    FileResult<std::vector<std::string>> hostNames(std::string_view pattern) const;
    FileError folderStatus(std::string_view folder) const override;
    FileResult<std::vector<std::string>> readLines(std::string_view path) const override;
    FileError createNew(std::string_view path, std::span<const std::string> lines) override;
    FileError replace(std::string_view path, std::span<const std::string> lines) override;
    FileError append(std::string_view path, std::span<const std::string> lines) override;
    FileError remove(std::string_view path) override;
    FileError createFolder(std::string_view folder) override;
    FileError appendRecord(std::string_view path, std::string_view bytes) override;
    FileError change(std::string_view path, WhenAbsent absent, const FileChanger& changer) override;

  private:
    DriveMap drives_;
    std::chrono::milliseconds lockPatience_;
};

// The lines of a text file named by its host path, as Files::readLines reads them.
FileResult<std::vector<std::string>> readHostTextLines(const std::string& path);
// The bytes of those lines, for a reader that takes them apart itself (textLineViews).
FileResult<std::string> readHostText(const std::string& path);

// How far a whole rewrite goes before it returns.
enum class Durability {
    Flushed,  // the new file and its name are on the disk: it survives a power cut
    Atomic,   // readers see the old file or the new one, never a part; a power cut right
              // after may lose the new one (for files made again from others, such as exports)
};

// Writes the bytes as the file `name` of the host folder, replacing it whole: on disk it is
// then either the old file or the new one, never a mixture. For files that are not the
// program's own text (exports in UTF-8 with their own line ends). A symbolic link, a file with
// a second name (Linked) and a write-protected file (WriteFailed) are not written over.
FileError replaceHostFile(const std::string& folder, const std::string& name,
                          std::string_view bytes, Durability durability);

}  // namespace platform

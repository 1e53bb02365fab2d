// The program's files: DOS names ("C:\DATA\12A.pmd", code page 866) on the folders the drives
// are mapped to, and text files of whole lines. Every call opens, works and closes; no file
// stays open between calls, so there is nothing to close at the end.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class FileError {
    None,
    NoDrive,        // the drive letter has no folder
    NotFound,       // the file, or a folder of its path, does not exist
    AlreadyExists,  // a new file was asked for and one of that name is there
    Unreadable,     // a folder or file that exists but cannot be read
    WriteFailed,    // cannot be created, written or flushed: write-protected or full
    BadName,        // not a name a file can have (a control character, a name of dots)
    TooLarge,       // more than a text file of the program can hold
};

template <class T>
struct FileResult {
    T value{};
    FileError error = FileError::None;
    bool ok() const { return error == FileError::None; }
};

class Files {
  public:
    // Text files larger than this are refused rather than read into memory.
    static constexpr std::size_t TEXT_FILE_LIMIT = 64 * 1024 * 1024;

    virtual ~Files() = default;

    // The normal files (no folders, no hidden files) of a folder whose names match the
    // pattern's last component ("C:\DATA\*.pmd"), letter case ignored; names in upper case
    // with their extension, in no particular order.
    virtual FileResult<std::vector<std::string>> search(std::string_view pattern) const = 0;
    // Whether a folder ("C:\DATA\") can be listed: None, NoDrive, NotFound or Unreadable.
    virtual FileError folderStatus(std::string_view folder) const = 0;
    // The lines of a text file, ended by CR LF, LF or CR; the last one may lack its end, and
    // a Ctrl-Z as the last byte is the old end-of-file mark, not text.
    virtual FileResult<std::vector<std::string>> readLines(std::string_view path) const = 0;
    // Creates a file that must not exist yet, with the lines each ended by CR LF; on any
    // failure no file is left.
    virtual FileError createNew(std::string_view path, std::span<const std::string> lines) = 0;
    // Creates the file or replaces it whole: on disk it is then either the old file or the
    // new one, never a mixture.
    virtual FileError replace(std::string_view path, std::span<const std::string> lines) = 0;
    // Adds the lines at the end of an existing file, on a line of their own, flushed to the
    // disk before it returns; on failure the file is as it was.
    virtual FileError append(std::string_view path, std::span<const std::string> lines) = 0;
    virtual FileError remove(std::string_view path) = 0;
    // Creates a folder ("C:\SITE\1997\") and the missing folders above it, all inside the
    // drive's folder ("..", as everywhere, never leads out of it).
    virtual FileError createFolder(std::string_view folder) = 0;
    // Adds the bytes at the end of a file, created when absent, flushed to the disk before it
    // returns; they start on a line of their own, and on failure the file is as it was.
    virtual FileError appendRecord(std::string_view path, std::string_view bytes) = 0;
};

}  // namespace platform

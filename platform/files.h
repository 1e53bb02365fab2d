// The program's files: DOS names ("C:\DATA\12A.pmd", code page 866) on the folders the drives
// are mapped to, and text files of whole lines. Every call opens, works and closes; no file
// stays open between calls, so there is nothing to close at the end.
//
// Other programs may work in the same folders at the same time. Every change of an existing
// file is made under the file's advisory lock, held only while that change is made, so that
// no change of one program is lost to another's. A file is never written through a symbolic
// link or a second hard link (Linked), nor replaced when it is write-protected.
#pragma once

#include <functional>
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
    Linked,         // a symbolic link or a file with a second name: never written through
    Locked,         // another program held the file's lock too long, or the folder has no locks
    NotRegular,     // a FIFO, a device or a socket: never read, since it may never end
};

template <class T>
struct FileResult {
    T value{};
    FileError error = FileError::None;
    bool ok() const { return error == FileError::None; }
};

// What a change made under a file's lock does with the file.
struct FileChange {
    enum class Action { Keep, Write, Remove };
    Action action = Action::Keep;
    std::vector<std::string> lines;  // for Write: the whole new file
};
// Given the lines the file holds now (NotFound when there is none), says what becomes of it.
using FileChanger = std::function<FileChange(const FileResult<std::vector<std::string>>& now)>;

// Whether a change may create the file it locks.
enum class WhenAbsent { Leave, Create };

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
    // disk before it returns; on failure the file is as it was. The end is the file's end as
    // it is under the lock, whatever other programs added before. A file that has gone is
    // NotFound, and is not made again.
    virtual FileError append(std::string_view path, std::span<const std::string> lines) = 0;
    virtual FileError remove(std::string_view path) = 0;
    // Creates a folder ("C:\SITE\1997\") and the missing folders above it, all inside the
    // drive's folder ("..", as everywhere, never leads out of it).
    virtual FileError createFolder(std::string_view folder) = 0;
    // Adds the bytes at the end of a file, created when absent, flushed to the disk before it
    // returns; they start on a line of their own, and on failure the file is as it was.
    virtual FileError appendRecord(std::string_view path, std::string_view bytes) = 0;
    // Reads the file and changes it under its lock, so that no other program's change comes
    // between what `changer` was given and what it asked for: the file is replaced whole (as
    // by replace), removed, or kept. With WhenAbsent::Create a missing file is made (empty)
    // to be locked, and taken away again when it is kept.
    virtual FileError change(std::string_view path, WhenAbsent absent,
                             const FileChanger& changer) = 0;
};

}  // namespace platform

/*
 * Carries out file requests given as DOS paths on ordinary host folders. Paths go through
 * hostPathFor with the drive map fixed in the constructor, and its error ends the request before a
 * file is touched. A whole rewrite goes through a temporary file and a rename, while additions are
 * written in place at a known offset and cut back when they fail. Where a change must last, the
 * file is flushed first and then the folder that holds its name.
 */
#include "platform/host_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/cp866.h"
#include "platform/dos_names.h"
#include "platform/host_text.h"

namespace platform {
namespace {

// The DOS end-of-file mark: readLines drops one at the very end of a file, and append writes over
// it.
constexpr char CTRL_Z = 0x1A;

// A file descriptor closed when it goes out of scope.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    // Not copied, since two owners would close the same number twice, and the second close could
    // hit a file opened in between.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Closes now and tells whether the close succeeded (a late write error shows here).
    bool close() {
        // The number is given up before the close, so the destructor does not close it again even
        // when this close fails.
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

// ENOTDIR counts as not found too: a component of the path is a plain file, so nothing can exist
// below it.
FileError readError(int error) {
    return error == ENOENT || error == ENOTDIR ? FileError::NotFound : FileError::Unreadable;
}

// Serves open, mkdir and unlink. A full disk or a refused permission falls to the default,
// WriteFailed.
FileError writeError(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return FileError::NotFound;
        case EEXIST:
            return FileError::AlreadyExists;
        case ENAMETOOLONG:
        case EINVAL:
            return FileError::BadName;
        default:
            return FileError::WriteFailed;
    }
}

// Writes at an explicit offset, so the descriptor's own position plays no part. A short write goes
// on with the rest: when 4 of 10 bytes at offset 100 are taken, the other 6 go to 104. On false,
// what was already written stays for the caller to remove.
bool writeAll(int fd, std::string_view bytes, off_t at) {
    while (!bytes.empty()) {
        ssize_t written = pwrite(fd, bytes.data(), bytes.size(), at);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // Nothing written for a non-empty request counts as a failure, or the loop could go on for
        // ever.
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
        at += written;
    }
    return true;
}

// Makes a rename or a new name in the folder last through a power cut. Some file systems
// cannot flush a folder; the file itself is flushed already, so that is not an error.
void flushFolder(const std::string& folder) {
    Descriptor dir(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir) {
        fsync(dir.get());
    }
}

// Writes, flushes (when asked) and closes a new file; false with errno set on failure.
bool fillNewFile(Descriptor& file, std::string_view bytes, bool flush = true) {
    // The flush needs the descriptor still open, so it comes before the close. After a failed
    // write or flush the file stays open until the caller's Descriptor goes out of scope.
    return writeAll(file.get(), bytes, 0) && (!flush || fsync(file.get()) == 0) && file.close();
}

}  // namespace

FileError replaceHostFile(const std::string& folder, const std::string& name,
                          std::string_view bytes, Durability durability) {
    const std::string full = folder + "/" + name;
    struct stat old {};
    bool hadOld = stat(full.c_str(), &old) == 0;

    // The new text goes to a hidden file beside the old one and is renamed over it only when
    // it is safely on the disk.
    std::string temporary;
    int fd = -1;
    // O_EXCL makes a taken name fail with EEXIST, and the next number is tried; another error ends
    // the call. For REPORT.TXT and process 1234 the first name is .REPORT.TXT.~1234-1, which
    // search skips for its leading point.
    for (std::uint64_t attempt = 1; fd < 0; ++attempt) {
        temporary =
            folder + "/." + name + ".~" + std::to_string(getpid()) + "-" + std::to_string(attempt);
        fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            return writeError(errno);
        }
    }
    Descriptor file(fd);
    // The mode given to open is narrowed by the umask, so the old permission bits are set
    // outright. A refusal is let pass and the text is still written.
    if (hadOld) {
        fchmod(file.get(), old.st_mode & 07777);
    }
    const bool flushed = durability == Durability::Flushed;
    // The short circuit keeps rename from running after a failed write, flush or close, so the old
    // file stays as it was.
    if (!fillNewFile(file, bytes, flushed) || rename(temporary.c_str(), full.c_str()) != 0) {
        unlink(temporary.c_str());
        return FileError::WriteFailed;
    }
    if (flushed) {
        flushFolder(folder);
    }
    return FileError::None;
}

// The folders are made absolute here, so that a later change of the current folder does not move a
// drive. Normalizing can leave a closing slash, which is cut: "/srv/data/" becomes "/srv/data",
// while "/" stays.
HostFiles::HostFiles(const DriveMap& drives) {
    for (auto& [letter, folder] : drives) {
        std::error_code ignored;
        auto absolute = std::filesystem::absolute(folder, ignored).lexically_normal().string();
        if (absolute.size() > 1 && absolute.back() == '/') {
            absolute.pop_back();
        }
        // hostPathFor looks letters up in upper case. If the map has both 'C' and 'c', the folder
        // of 'c' stays, as it comes later in the map's order.
        drives_[upperAscii(letter)] = absolute;
    }
}

// For C:\DATA\*.PMD the folder part keeps its closing separator, so hostPathFor takes each of its
// components as a folder. Names come in the order readdir gives them, not sorted; no match is an
// empty list and no error.
FileResult<std::vector<std::string>> HostFiles::search(std::string_view pattern) const {
    auto [folderName, namePattern] = splitFolder(pattern);
    auto folder = hostPathFor(drives_, folderName);
    if (!folder.ok()) {
        return {{}, folder.error};
    }
    std::unique_ptr<DIR, DirCloser> dir(opendir(folder.value.folder.c_str()));
    if (!dir) {
        return {{}, readError(errno)};
    }
    FileResult<std::vector<std::string>> found;
    while (const dirent* entry = readdir(dir.get())) {
        std::string_view name = entry->d_name;
        if (name.starts_with('.')) {
            continue;  // hidden, and the folder's own "." and ".."
        }
        // The type in the entry saves a stat. A link has to be followed to see whether it leads to
        // a regular file, and some file systems leave the type unknown.
        bool normal = entry->d_type == DT_REG;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat status {};
            normal = fstatat(dirfd(dir.get()), entry->d_name, &status, 0) == 0 &&
                     S_ISREG(status.st_mode);
        }
        if (!normal) {
            continue;
        }
        // A name with no form in code page 866 is left out, as a DOS path could not spell it.
        auto dosName = utf8ToCp866(name);
        if (dosName && matchesWildcard(namePattern, *dosName)) {
            found.value.push_back(upperAscii(*dosName));
        }
    }
    return found;
}

FileError HostFiles::folderStatus(std::string_view folder) const {
    auto path = hostPathFor(drives_, folder);
    if (!path.ok()) {
        return path.error;
    }
    std::unique_ptr<DIR, DirCloser> dir(opendir(path.value.folder.c_str()));
    // The folder is opened and not merely looked at, so one that may not be listed gives
    // Unreadable.
    return dir ? FileError::None : readError(errno);
}

FileResult<std::vector<std::string>> HostFiles::readLines(std::string_view path) const {
    auto host = hostPathFor(drives_, path);
    if (!host.ok()) {
        return {{}, host.error};
    }
    if (!host.value.exists) {
        return {{}, FileError::NotFound};
    }
    Descriptor file(open(host.value.full().c_str(), O_RDONLY | O_CLOEXEC));
    if (!file) {
        return {{}, readError(errno)};
    }
    struct stat status {};
    // Asked of the open descriptor, so the answer is about the file being read even if its name
    // changes hands meanwhile. A folder can be opened for reading too and is turned away here.
    if (fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return {{}, FileError::Unreadable};
    }
    if (static_cast<std::size_t>(status.st_size) > TEXT_FILE_LIMIT) {
        return {{}, FileError::TooLarge};
    }
    // One byte more than the size, so that the end of the file is seen without growing.
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(status.st_size) + 1);
    std::size_t filled = 0;
    for (;;) {
        // A file of 100 bytes gets a buffer of 101: usually one read gives 100, the next gives 0
        // and the loop ends. Only a file that grew since fstat fills the buffer and gets here.
        if (filled == bytes.size()) {
            if (bytes.size() > TEXT_FILE_LIMIT) {
                return {{}, FileError::TooLarge};  // it grew while being read
            }
            bytes.resize(bytes.size() + 4096);
        }
        ssize_t got = read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return {{}, FileError::Unreadable};
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    // Drops the spare byte, and gives a file that shrank meanwhile its true length.
    bytes.resize(filled);
    // One mark as the very last byte is taken off; a mark further in stays in the text.
    if (!bytes.empty() && bytes.back() == CTRL_Z) {
        bytes.pop_back();
    }
    return {splitTextLines(bytes)};
}

FileError HostFiles::createNew(std::string_view path, std::span<const std::string> lines) {
    auto host = hostPathFor(drives_, path);
    if (!host.ok()) {
        return host.error;
    }
    // The look-up also finds a name that differs only in letter case, which the host could let
    // stand beside the new one. O_EXCL below catches a file that appeared since this look.
    if (host.value.exists) {
        return FileError::AlreadyExists;
    }
    const std::string full = host.value.full();
    Descriptor file(open(full.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!file) {
        return writeError(errno);
    }
    if (!fillNewFile(file, joinTextLines(lines))) {
        // This call made the file itself, so removing it loses no older text.
        unlink(full.c_str());
        return FileError::WriteFailed;
    }
    flushFolder(host.value.folder);
    return FileError::None;
}

FileError HostFiles::replace(std::string_view path, std::span<const std::string> lines) {
    auto host = hostPathFor(drives_, path);
    if (!host.ok()) {
        return host.error;
    }
    // A missing file is no error here: it is made. If only NOTES.TXT is on disk, a path ending in
    // notes.txt rewrites that file and does not add a second one.
    return replaceHostFile(host.value.folder, host.value.name, joinTextLines(lines),
                           Durability::Flushed);
}

FileError HostFiles::append(std::string_view path, std::span<const std::string> lines) {
    auto host = hostPathFor(drives_, path);
    if (!host.ok()) {
        return host.error;
    }
    if (!host.value.exists) {
        return FileError::NotFound;
    }
    // Opened for reading as well, since the last bytes decide where the new lines begin. O_APPEND
    // would not do: on Linux it sends pwrite to the end whatever its offset, and the end mark
    // could not be overwritten.
    Descriptor file(open(host.value.full().c_str(), O_RDWR | O_CLOEXEC));
    if (!file) {
        return writeError(errno);
    }
    struct stat status {};
    if (fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return FileError::WriteFailed;
    }
    // The new lines replace an end-of-file mark and never continue an unended last line.
    const off_t size = status.st_size;
    // The bytes read are set against the right end, so tail[1] is the last byte of a non-empty
    // file. A file of one byte keeps the '\n' in tail[0], and an empty one keeps both.
    char tail[2] = {'\n', '\n'};
    off_t tailLength = std::min<off_t>(size, 2);
    if (tailLength > 0 &&
        pread(file.get(), tail + 2 - tailLength, static_cast<std::size_t>(tailLength),
              size - tailLength) != tailLength) {
        return FileError::Unreadable;
    }
    // Take "abc" and an end mark, 4 bytes: start is 3 and last is 'c', so CR LF goes first, over
    // the mark. For "abc\r\n" start is 5 and the lines follow directly. A file of just the mark
    // has start 0 and gets no empty line at its head.
    const bool endMark = size > 0 && tail[1] == CTRL_Z;
    const off_t start = endMark ? size - 1 : size;
    const char last = endMark ? tail[0] : tail[1];
    std::string bytes = start > 0 && last != '\n' && last != '\r' ? "\r\n" : "";
    bytes += joinTextLines(lines);
    if (!writeAll(file.get(), bytes, start) || fsync(file.get()) != 0) {
        // Back to the old length and the old last byte: nothing half-written stays.
        if (ftruncate(file.get(), start) == 0 && endMark) {
            writeAll(file.get(), std::string_view(&CTRL_Z, 1), start);
        }
        fsync(file.get());
        return FileError::WriteFailed;
    }
    return file.close() ? FileError::None : FileError::WriteFailed;
}

FileError HostFiles::remove(std::string_view path) {
    auto host = hostPathFor(drives_, path);
    if (!host.ok()) {
        return host.error;
    }
    if (!host.value.exists) {
        return FileError::NotFound;
    }
    // A folder is not removed this way: unlink refuses it on Linux, which gives WriteFailed.
    if (unlink(host.value.full().c_str()) != 0) {
        return writeError(errno);
    }
    // Without this the name could come back after a power cut.
    flushFolder(host.value.folder);
    return FileError::None;
}

// Makes missing levels from the top down, since hostPathFor needs the components before the last
// to exist. For C:\A\B it makes C:\A if absent, then C:\A\B. Levels made before a failure stay.
FileError HostFiles::createFolder(std::string_view folder) {
    if (folder.size() < 2 || folder[1] != ':') {
        return FileError::NoDrive;
    }
    // Each level in turn, as hostPathFor would walk it, so that ".." stays inside the drive.
    std::vector<std::string_view> levels;
    std::string_view rest = folder.substr(2);
    while (!rest.empty()) {
        std::size_t end = rest.find_first_of("\\/");
        std::string_view level = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (level == "..") {
            if (!levels.empty()) {
                levels.pop_back();
            }
            continue;
        }
        if (level.empty() || level == ".") {
            continue;
        }
        levels.push_back(level);
        // Built without a closing separator, so that hostPathFor reports an absent last level
        // through `exists` and not as NotFound.
        std::string path(folder.substr(0, 2));
        for (std::string_view above : levels) {
            path += '\\';
            path += above;
        }
        auto host = hostPathFor(drives_, path);
        if (!host.ok()) {
            return host.error;
        }
        if (!host.value.exists) {
            if (mkdir(host.value.full().c_str(), 0777) != 0) {
                return writeError(errno);
            }
            // The new name is recorded in the folder above it, which is what host.value.folder is
            // here.
            flushFolder(host.value.folder);
        }
    }
    return folderStatus(folder);
}

// Adds the bytes as they are, making the file when it is absent. The closing '\n' is the caller's
// part: after "one\ntw", the record "three\n" is written as "\nthree\n".
FileError HostFiles::appendRecord(std::string_view path, std::string_view bytes) {
    auto host = hostPathFor(drives_, path);
    if (!host.ok()) {
        return host.error;
    }
    Descriptor file(open(host.value.full().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
    if (!file) {
        return writeError(errno);
    }
    struct stat status {};
    if (fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return FileError::WriteFailed;
    }
    // A record cut short by a power cut is closed off, so that the next one is whole.
    const off_t size = status.st_size;
    // An empty or new file keeps this '\n', so its first record gets no line end before it.
    char last = '\n';
    if (size > 0 && pread(file.get(), &last, 1, size - 1) != 1) {
        return FileError::Unreadable;
    }
    std::string record = last == '\n' ? "" : "\n";
    record += bytes;
    if (!writeAll(file.get(), record, size) || fsync(file.get()) != 0) {
        // The old length undoes the added line end and the record together.
        if (ftruncate(file.get(), size) == 0) {
            fsync(file.get());
        }
        return FileError::WriteFailed;
    }
    // Only a new file changes the folder; later records need just the file's own flush.
    if (!host.value.exists) {
        flushFolder(host.value.folder);
    }
    return file.close() ? FileError::None : FileError::WriteFailed;
}

}  // namespace platform

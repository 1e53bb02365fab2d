#include "platform/host_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "platform/cp866.h"
#include "platform/dos_names.h"
#include "platform/host_file_lock.h"
#include "platform/host_file_read.h"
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
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            if (fd_ >= 0) {
                ::close(fd_);
            }
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Closes now and tells whether the close succeeded (a late write error shows here).
    bool close() {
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
        case ELOOP:
            return FileError::Linked;  // the last component is a symbolic link (O_NOFOLLOW)
        default:
            return FileError::WriteFailed;
    }
}

// Writes at the descriptor's position, or at the end for a file opened with O_APPEND.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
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
    return writeAll(file.get(), bytes) && (!flush || fsync(file.get()) == 0) && file.close();
}

// A file nobody may write, which even the superuser leaves alone: the operator protected it.
bool writeProtected(const struct stat& status) {
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// Whether the file the name leads to may be written over: not a symbolic link, not a file
// with a second name (writing would change it under that other name too), not write-protected.
FileError replaceableTarget(const std::string& full) {
    struct stat target {};
    if (lstat(full.c_str(), &target) != 0) {
        return errno == ENOENT ? FileError::None : writeError(errno);
    }
    if (S_ISLNK(target.st_mode) || (S_ISREG(target.st_mode) && target.st_nlink > 1)) {
        return FileError::Linked;
    }
    return writeProtected(target) || access(full.c_str(), W_OK) != 0 ? FileError::WriteFailed
                                                                     : FileError::None;
}

// The new text goes to a hidden file beside the old one and is renamed over it only when it
// is safely on the disk; the old file's permissions go with it.
FileError writeReplacement(const std::string& folder, const std::string& name,
                           std::string_view bytes, Durability durability) {
    const std::string full = folder + "/" + name;
    struct stat old {};
    bool hadOld = stat(full.c_str(), &old) == 0;

    std::string temporary;
    int fd = -1;
    for (std::uint64_t attempt = 1; fd < 0; ++attempt) {
        temporary =
            folder + "/." + name + ".~" + std::to_string(getpid()) + "-" + std::to_string(attempt);
        fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            return writeError(errno);
        }
    }
    Descriptor file(fd);
    if (hadOld) {
        fchmod(file.get(), old.st_mode & 07777);
    }
    const bool flushed = durability == Durability::Flushed;
    if (!fillNewFile(file, bytes, flushed) || rename(temporary.c_str(), full.c_str()) != 0) {
        unlink(temporary.c_str());
        return FileError::WriteFailed;
    }
    if (flushed) {
        flushFolder(folder);
    }
    return FileError::None;
}

// A file opened for a change and locked, or why it is not.
struct LockedFile {
    Descriptor file{-1};
    bool created = false;  // made empty by this opening, to have something to lock
    FileError error = FileError::None;
};

// Opens the file `full` for writing and takes its lock. Another program may replace the file
// by a rename, or remove it, while this one waits for the lock: it is then the file that bears
// the name afterwards that is locked, or NotFound when the name has gone (unless `create`).
LockedFile openLocked(const std::string& full, int flags, bool create,
                      std::chrono::milliseconds patience) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + patience;
    for (;;) {
        LockedFile locked;
        int fd = open(full.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | flags);
        if (fd < 0 && errno == ENOENT && create) {
            fd = open(full.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | flags, 0666);
            if (fd < 0 && errno == EEXIST) {
                continue;  // another program made it first
            }
            locked.created = fd >= 0;
        }
        if (fd < 0) {
            locked.error = writeError(errno);
            return locked;
        }
        locked.file = Descriptor(fd);
        struct stat opened {};
        if (fstat(fd, &opened) != 0) {
            locked.error = FileError::WriteFailed;
            return locked;
        }
        if (!S_ISREG(opened.st_mode)) {
            locked.error = FileError::NotRegular;  // a FIFO or a device bears the name
            return locked;
        }
        if (opened.st_nlink > 1) {
            locked.error = FileError::Linked;
            return locked;
        }
        if (writeProtected(opened)) {
            locked.error = FileError::WriteFailed;
            return locked;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::max(deadline - Clock::now(), Clock::duration::zero()));
        if (locked.error = lockWholeFile(fd, left); locked.error != FileError::None) {
            return locked;
        }
        struct stat named {};
        if (lstat(full.c_str(), &named) != 0) {
            if (errno != ENOENT || !create) {
                locked.error = errno == ENOENT ? FileError::NotFound : writeError(errno);
                return locked;
            }
        } else if (named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
            return locked;
        }
        if (Clock::now() >= deadline) {
            locked.error = FileError::Locked;  // renamed over again and again meanwhile
            return locked;
        }
    }
}

// Takes the name away; the file itself is what the caller holds locked.
FileError removeNamed(const HostPath& host) {
    if (unlink(host.full().c_str()) != 0) {
        return writeError(errno);
    }
    flushFolder(host.folder);
    return FileError::None;
}

// How the end of a file closes its last line, for what is added after it.
struct LineEnds {
    std::string_view endBytes;  // a last byte among these ends the last line
    std::string_view newLine;   // what closes an unended last line
    bool endMark;               // a Ctrl-Z as the last byte is an old end-of-file mark
};

// Adds the bytes at the end of the locked file opened with O_APPEND, on a line of their own,
// in place of an end-of-file mark, flushed; on failure the file gets back its old length and
// its last byte: nothing half-written stays.
FileError appendAtEnd(Descriptor& file, std::string_view bytes, const LineEnds& ends) {
    struct stat status {};
    if (fstat(file.get(), &status) != 0) {
        return FileError::WriteFailed;
    }
    const off_t size = status.st_size;
    char tail[2] = {'\n', '\n'};
    off_t tailLength = std::min<off_t>(size, 2);
    if (tailLength > 0 &&
        pread(file.get(), tail + 2 - tailLength, static_cast<std::size_t>(tailLength),
              size - tailLength) != tailLength) {
        return FileError::Unreadable;
    }
    const bool endMark = ends.endMark && size > 0 && tail[1] == CTRL_Z;
    const off_t start = endMark ? size - 1 : size;
    const char last = endMark ? tail[0] : tail[1];
    std::string added(start > 0 && ends.endBytes.find(last) == std::string_view::npos
                          ? ends.newLine
                          : std::string_view());
    added += bytes;
    if ((endMark && ftruncate(file.get(), start) != 0) || !writeAll(file.get(), added) ||
        fsync(file.get()) != 0) {
        if (ftruncate(file.get(), start) == 0 && endMark) {
            writeAll(file.get(), std::string_view(&CTRL_Z, 1));
        }
        fsync(file.get());
        return FileError::WriteFailed;
    }
    return file.close() ? FileError::None : FileError::WriteFailed;
}

}  // namespace

FileError replaceHostFile(const std::string& folder, const std::string& name,
                          std::string_view bytes, Durability durability) {
    if (FileError refused = replaceableTarget(folder + "/" + name); refused != FileError::None) {
        return refused;
    }
    return writeReplacement(folder, name, bytes, durability);
}

FileResult<std::string> readHostText(const std::string& path) {
    HostFileRead read = readHostFile(path, Files::TEXT_FILE_LIMIT);
    if (!read.ok()) {
        return {{}, read.error};
    }
    std::string& bytes = read.bytes;
    if (!bytes.empty() && bytes.back() == CTRL_Z) {
        bytes.pop_back();
    }
    return {std::move(bytes)};
}

FileResult<std::vector<std::string>> readHostTextLines(const std::string& path) {
    const FileResult<std::string> text = readHostText(path);
    if (!text.ok()) {
        return {{}, text.error};
    }
    return {splitTextLines(text.value)};
}

HostFiles::HostFiles(const DriveMap& drives, std::chrono::milliseconds lockPatience)
    : lockPatience_(lockPatience) {
    for (auto& [letter, folder] : drives) {
        std::error_code ignored;
        auto absolute = std::filesystem::absolute(folder, ignored).lexically_normal().string();
        if (absolute.size() > 1 && absolute.back() == '/') {
            absolute.pop_back();
        }
        drives_[upperAscii(letter)] = absolute;
    }
}

FileResult<std::vector<std::string>> HostFiles::hostNames(std::string_view pattern) const {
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
        bool normal = entry->d_type == DT_REG;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat status {};
            normal = fstatat(dirfd(dir.get()), entry->d_name, &status, 0) == 0 &&
                     S_ISREG(status.st_mode);
        }
        if (!normal) {
            continue;
        }
        auto dosName = utf8ToCp866(name);
        if (dosName && matchesWildcard(namePattern, *dosName)) {
            found.value.emplace_back(name);
        }
    }
    return found;
}

FileResult<std::vector<std::string>> HostFiles::search(std::string_view pattern) const {
    auto found = hostNames(pattern);
    for (std::string& name : found.value) {
        name = upperAscii(*utf8ToCp866(name));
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
    return readHostTextLines(host.value.full());
}

FileError HostFiles::createNew(std::string_view path, std::span<const std::string> lines) {
    auto host = hostPathFor(drives_, path);
    if (!host.ok()) {
        return host.error;
    }
    if (host.value.exists) {
        return FileError::AlreadyExists;
    }
    const std::string full = host.value.full();
    Descriptor file(open(full.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!file) {
        return writeError(errno);
    }
    if (!fillNewFile(file, joinTextLines(lines))) {
        unlink(full.c_str());
        return FileError::WriteFailed;
    }
    flushFolder(host.value.folder);
    return FileError::None;
}

FileError HostFiles::replace(std::string_view path, std::span<const std::string> lines) {
    return change(path, WhenAbsent::Leave, [&](const FileResult<std::vector<std::string>>&) {
        return FileChange{FileChange::Action::Write, {lines.begin(), lines.end()}};
    });
}

FileError HostFiles::append(std::string_view path, std::span<const std::string> lines) {
    auto host = hostPathFor(drives_, path);
    if (!host.ok()) {
        return host.error;
    }
    if (!host.value.exists) {
        return FileError::NotFound;
    }
    LockedFile locked = openLocked(host.value.full(), O_APPEND, false, lockPatience_);
    if (locked.error != FileError::None) {
        return locked.error;
    }
    return appendAtEnd(locked.file, joinTextLines(lines), {"\r\n", "\r\n", true});
}

FileError HostFiles::remove(std::string_view path) {
    auto host = hostPathFor(drives_, path);
    if (!host.ok()) {
        return host.error;
    }
    if (!host.value.exists) {
        return FileError::NotFound;
    }
    LockedFile locked = openLocked(host.value.full(), 0, false, lockPatience_);
    return locked.error == FileError::None ? removeNamed(host.value) : locked.error;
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

FileError HostFiles::appendRecord(std::string_view path, std::string_view bytes) {
    auto host = hostPathFor(drives_, path);
    if (!host.ok()) {
        return host.error;
    }
    LockedFile locked = openLocked(host.value.full(), O_APPEND, true, lockPatience_);
    if (locked.error != FileError::None) {
        return locked.error;
    }
    if (locked.created) {
        flushFolder(host.value.folder);
    }
    // A record cut short by a power cut is closed off, so that the next one is whole.
    return appendAtEnd(locked.file, bytes, {"\n", "\n", false});
}

FileError HostFiles::change(std::string_view path, WhenAbsent absent, const FileChanger& changer) {
    auto host = hostPathFor(drives_, path);
    if (!host.ok()) {
        return host.error;
    }
    const std::string full = host.value.full();
    LockedFile locked;
    FileResult<std::vector<std::string>> now{{}, FileError::NotFound};
    if (host.value.exists || absent == WhenAbsent::Create) {
        locked = openLocked(full, 0, absent == WhenAbsent::Create, lockPatience_);
        if (locked.error != FileError::None && locked.error != FileError::NotFound) {
            return locked.error;
        }
        if (locked.error == FileError::None && !locked.created) {
            now = readLines(path);
        }
    }
    // A file that is not there has no lock: a new one is made by a rename, as any rewrite.
    const FileChange wanted = changer(now);
    switch (wanted.action) {
        case FileChange::Action::Keep:
            if (locked.created) {
                unlink(full.c_str());
            }
            return FileError::None;
        case FileChange::Action::Remove:
            return removeNamed(host.value);
        case FileChange::Action::Write:
            break;
    }
    if (FileError refused = replaceableTarget(full); refused != FileError::None) {
        return refused;
    }
    return writeReplacement(host.value.folder, host.value.name, joinTextLines(wanted.lines),
                            Durability::Flushed);
}

}  // namespace platform

#include "platform/host_folder_swap.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>

namespace platform {
namespace {

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The plain files of a folder and then the folder itself; anything else it holds keeps it.
void removeFolderOfFiles(const std::string& path) {
    std::unique_ptr<DIR, DirCloser> dir(opendir(path.c_str()));
    if (!dir) {
        return;
    }
    while (const dirent* entry = readdir(dir.get())) {
        struct stat status {};
        if (fstatat(dirfd(dir.get()), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode)) {
            unlinkat(dirfd(dir.get()), entry->d_name, 0);
        }
    }
    dir.reset();
    rmdir(path.c_str());
}

// A new file that no other name shares, written whole; false when it is not.
bool writeNewFile(const std::string& path, const std::string& bytes) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        return false;
    }
    std::unique_ptr<std::FILE, FileCloser> file(fdopen(fd, "wb"));
    if (!file) {
        close(fd);
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    return std::fclose(file.release()) == 0 && written;
}

bool isRunning(pid_t pid) {
    return kill(pid, 0) == 0 || errno != ESRCH;
}

// Puts the new folder in place of the old one with one rename, the old one taking the new
// one's hidden name, and tells where the old one is now. File systems that cannot exchange two
// names (NFS) get two renames, the old folder moved aside first.
std::optional<std::string> swapIn(const std::string& fresh, const std::string& full, bool hadOld) {
    if (renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, full.c_str(),
                  hadOld ? RENAME_EXCHANGE : RENAME_NOREPLACE) == 0) {
        return fresh;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return std::nullopt;
    }
    if (!hadOld) {
        return rename(fresh.c_str(), full.c_str()) == 0 ? std::optional(fresh) : std::nullopt;
    }
    const std::string aside = fresh + "-old";
    if (rename(full.c_str(), aside.c_str()) != 0) {
        return std::nullopt;
    }
    if (rename(fresh.c_str(), full.c_str()) != 0) {
        rename(aside.c_str(), full.c_str());
        return std::nullopt;
    }
    return aside;
}

}  // namespace

std::optional<Temporary> temporaryNamed(std::string_view entry) {
    const auto mark = entry.rfind(".~");
    if (!entry.starts_with('.') || mark == std::string_view::npos || mark < 2) {
        return std::nullopt;
    }
    const std::string_view rest = entry.substr(mark + 2);
    pid_t maker = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), maker);
    if (error != std::errc{} || end == rest.data() + rest.size() || *end != '-') {
        return std::nullopt;
    }
    return Temporary{std::string(entry.substr(1, mark - 1)), maker};
}

void removeStaleTemporaries(const std::string& folder, const std::string& name) {
    std::unique_ptr<DIR, DirCloser> dir(opendir(folder.c_str()));
    if (!dir) {
        return;
    }
    while (const dirent* entry = readdir(dir.get())) {
        const auto temporary = temporaryNamed(entry->d_name);
        struct stat status {};
        if (!temporary || temporary->name != name || isRunning(temporary->maker) ||
            fstatat(dirfd(dir.get()), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
            continue;
        }
        const std::string path = folder + "/" + entry->d_name;
        if (S_ISREG(status.st_mode)) {
            unlink(path.c_str());
        } else if (S_ISDIR(status.st_mode)) {
            removeFolderOfFiles(path);
        }
    }
}

FileError replaceHostFolder(const std::string& folder, const std::string& name,
                            std::span<const FolderFile> files) {
    removeStaleTemporaries(folder, name);
    const std::string full = folder + "/" + name;
    struct stat old {};
    const bool hadOld = lstat(full.c_str(), &old) == 0;
    if (hadOld && !S_ISDIR(old.st_mode)) {
        return FileError::AlreadyExists;
    }
    std::string fresh;
    for (std::uint64_t attempt = 1;; ++attempt) {
        fresh =
            folder + "/." + name + ".~" + std::to_string(getpid()) + "-" + std::to_string(attempt);
        if (mkdir(fresh.c_str(), 0777) == 0) {
            break;
        }
        if (errno != EEXIST) {
            return errno == ENOENT || errno == ENOTDIR ? FileError::NotFound
                                                       : FileError::WriteFailed;
        }
    }
    if (hadOld) {
        chmod(fresh.c_str(), old.st_mode & 07777);
    }
    for (const FolderFile& file : files) {
        if (!writeNewFile(fresh + "/" + file.name, file.bytes)) {
            removeFolderOfFiles(fresh);
            return FileError::WriteFailed;
        }
    }
    // A folder that another program made meanwhile is not replaced: it is that program's
    // export, whole, and this one says so rather than blaming the disk.
    const auto replaced = swapIn(fresh, full, hadOld);
    if (!replaced) {
        const bool appeared = errno == EEXIST || errno == ENOTEMPTY;
        removeFolderOfFiles(fresh);
        return appeared ? FileError::AlreadyExists : FileError::WriteFailed;
    }
    if (hadOld) {
        removeFolderOfFiles(*replaced);
    }
    return FileError::None;
}

}  // namespace platform

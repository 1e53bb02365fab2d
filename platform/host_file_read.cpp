#include "platform/host_file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace platform {
namespace {

constexpr std::size_t KIB = 1024;
constexpr std::size_t READ_STEP = 64 * KIB;

HostFileRead failure(FileError error, std::string reason) {
    return {{}, error, std::move(reason)};
}

HostFileRead systemFailure(int error) {
    const bool absent = error == ENOENT || error == ENOTDIR;
    return failure(absent ? FileError::NotFound : FileError::Unreadable,
                   std::generic_category().message(error));
}

std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return S_ISCHR(mode) || S_ISBLK(mode) ? "a device" : "a special file";
}

HostFileRead readOpened(int fd, std::size_t limitBytes) {
    struct stat status {};
    if (fstat(fd, &status) != 0) {
        return systemFailure(errno);
    }
    if (!S_ISREG(status.st_mode)) {
        // A folder has always been "cannot be read" to the file service.
        return failure(S_ISDIR(status.st_mode) ? FileError::Unreadable : FileError::NotRegular,
                       kindOf(status.st_mode) + ", not a regular file");
    }
    const std::string tooLarge = "larger than " + sizeText(limitBytes) + ", more than it may hold";
    const auto size = static_cast<std::size_t>(status.st_size);
    if (size > limitBytes) {
        return failure(FileError::TooLarge, tooLarge);
    }
    // The open did not wait; the reads may, as for any file on a slow disk.
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        return systemFailure(errno);
    }
    // One byte more than the size, so that the end is seen without growing; a file that grows
    // while being read is followed up to one byte past the bound.
    HostFileRead read;
    std::string& bytes = read.bytes;
    bytes.resize(size + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > limitBytes) {
                return failure(FileError::TooLarge,
                               "grew past " + sizeText(limitBytes) + " while being read");
            }
            bytes.resize(std::min(filled + READ_STEP, limitBytes + 1));
        }
        const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return systemFailure(errno);
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return read;
}

}  // namespace

HostFileRead readHostFile(const std::string& path, std::size_t limitBytes) {
    // Without O_NONBLOCK the open of a FIFO would wait for a writer, maybe for ever.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return systemFailure(errno);
    }
    HostFileRead read = readOpened(fd, limitBytes);
    ::close(fd);
    return read;
}

std::string sizeText(std::size_t bytes) {
    if (bytes >= KIB * KIB && bytes % (KIB * KIB) == 0) {
        return std::to_string(bytes / (KIB * KIB)) + " MiB";
    }
    if (bytes >= KIB && bytes % KIB == 0) {
        return std::to_string(bytes / KIB) + " KiB";
    }
    return std::to_string(bytes) + " bytes";
}

}  // namespace platform

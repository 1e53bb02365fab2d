#include "platform/host_file_lock.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <thread>

namespace platform {

FileError lockWholeFile(int fd, std::chrono::milliseconds patience) {
    using Clock = std::chrono::steady_clock;
    // A few tries at short intervals, then longer ones: a lock is held for one write, so it is
    // usually free again within a millisecond or two.
    constexpr std::chrono::microseconds FIRST_PAUSE{50};
    constexpr std::chrono::microseconds LONGEST_PAUSE{5000};
    const Clock::time_point deadline = Clock::now() + patience;
    std::chrono::microseconds pause = FIRST_PAUSE;
    for (;;) {
        struct flock whole {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;  // from the start, length 0: the whole file, however long
        if (fcntl(fd, F_OFD_SETLK, &whole) == 0) {
            return FileError::None;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EAGAIN && errno != EACCES) {
            return FileError::Locked;  // ENOLCK and the like: a mount without locks
        }
        if (Clock::now() >= deadline) {
            return FileError::Locked;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, LONGEST_PAUSE);
    }
}

}  // namespace platform

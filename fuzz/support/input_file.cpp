#include "support/input_file.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

namespace fuzzing {

std::string inputFile(std::string_view bytes) {
    // A memory file made once for the run: no disk is touched, nothing is left behind.
    static const int FD = memfd_create("jr4lab-fuzz-input", MFD_CLOEXEC);
    if (FD < 0 || ftruncate(FD, 0) != 0) {
        std::abort();
    }
    for (off_t at = 0; !bytes.empty();) {
        const ssize_t written = pwrite(FD, bytes.data(), bytes.size(), at);
        if (written <= 0) {
            std::abort();
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
        at += written;
    }
    return "/proc/self/fd/" + std::to_string(FD);
}

}  // namespace fuzzing

// The advisory locks by which programs sharing a folder take turns at changing a file.
#pragma once

#include <chrono>

#include "platform/files.h"

namespace platform {

// How long a change waits for another program to let a file go before it gives up.
inline constexpr std::chrono::milliseconds LOCK_PATIENCE{5000};

// Takes the write lock of the whole file open (for writing) as `fd`: an open file description
// lock, which belongs to this opening of the file, not to the process, so that two openings
// in one program exclude each other too, and which NFS and SMB mounts pass on to the server.
// Waits at most `patience` for the program that holds it; Locked then, and at once where the
// file system keeps no locks. It goes with the descriptor's close.
FileError lockWholeFile(int fd, std::chrono::milliseconds patience);

}  // namespace platform

// The one way the program reads a whole file from the host: only a regular file, and no more
// of it than a bound fitting its kind. A FIFO, a device or a folder is refused at once (the
// open never waits for a writer), and so is a file larger than the bound or one that grows
// past it while being read.
#pragma once

#include <cstddef>
#include <string>

#include "platform/files.h"

namespace platform {

struct HostFileRead {
    std::string bytes;
    // NotFound, Unreadable (a folder among them), NotRegular or TooLarge.
    FileError error = FileError::None;
    // Why, in words for a command's or the start's message: "a FIFO, not a regular file".
    std::string reason;
    bool ok() const { return error == FileError::None; }
};

HostFileRead readHostFile(const std::string& path, std::size_t limitBytes);

// A bound in the words of a message: "64 KiB", "16 MiB".
std::string sizeText(std::size_t bytes);

}  // namespace platform

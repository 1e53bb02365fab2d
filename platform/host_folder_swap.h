// A folder of the host written whole: an export to a folder appears with all its files or not
// at all, and what killed writes left beside it is cleared by the next one.
#pragma once

#include <sys/types.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace platform {

struct FolderFile {
    std::string name;
    std::string bytes;
};

// Makes the folder `name` of the host folder `folder` hold exactly these files: they are
// written into a new hidden folder beside it (".NAME.~PID-N"), which then takes its place in
// one rename (exchanged with the old folder, which is removed after). The caller has made sure
// that the old folder holds nothing but files it may lose. AlreadyExists when `name` is no
// folder, or when another program made that folder while these files were written.
FileError replaceHostFolder(const std::string& folder, const std::string& name,
                            std::span<const FolderFile> files);

// A hidden temporary of the program's writes, ".NAME.~PID-N": the file or folder NAME it
// stands in for, and the process that made it.
struct Temporary {
    std::string name;
    pid_t maker = 0;
};
std::optional<Temporary> temporaryNamed(std::string_view entry);

// Removes what killed writes of `name` left in `folder`: the hidden temporaries ".NAME.~PID-N"
// (files, and folders of files) of processes that no longer run. Nothing but plain files and
// the folders they emptied is ever removed.
void removeStaleTemporaries(const std::string& folder, const std::string& name);

}  // namespace platform

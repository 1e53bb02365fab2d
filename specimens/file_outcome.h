// How a file operation of the program ended, and what the operator is told when it failed.
#pragma once

#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/platform.h"

namespace specimens {

struct FileOutcome {
    bool ok = true;
    std::string message;  // "ФАЙЛ ... НЕ ЗАПИСАН !!!" and the like, in code page 866
    std::string reason;   // why, on the line below
};

FileOutcome readFailure(std::string_view path, platform::FileError error);
// A file that was read but cannot be a specimen's; the reason says why.
FileOutcome notSpecimenFile(std::string_view path, std::string_view reason);
FileOutcome writeFailure(std::string_view path, platform::FileError error);
// A folder ("C:\DATA\") that no file can be written into, with the reason a write would give.
FileOutcome folderUnwritable(std::string_view folder, platform::FileError error);
FileOutcome folderNotCreated(std::string_view folder, platform::FileError error);

// The message and its reason, each at column 10 in light green on a line of its own.
void printFileFailure(platform::TextScreen& screen, const FileOutcome& outcome);
// The same after the beep, for a file that could not be written.
void showFileFailure(platform::Platform& platform, const FileOutcome& outcome);

}  // namespace specimens

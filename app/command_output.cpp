#include "app/command_output.h"

#include <sys/stat.h>

#include "app/host_folder.h"
#include "platform/dos_names.h"
#include "platform/host_files.h"
#include "sites/interpretation_file.h"
#include "specimens/journal.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// The same file or folder: one device and inode where it exists, the resolved path where not.
bool sameEntry(const fs::path& a, const fs::path& b) {
    struct stat first {
    }, second{};
    if (stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0) {
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    }
    std::error_code ignored;
    return fs::weakly_canonical(fs::absolute(a), ignored) ==
           fs::weakly_canonical(fs::absolute(b), ignored);
}

// What the name makes of an output that the program reads as its own; nothing for others.
std::optional<std::string> ownFileNamed(const fs::path& path) {
    const std::string name = path.filename().string();
    if (platform::sameIgnoringCase(path.extension().string(), ".pmd")) {
        return "a PMD file";
    }
    if (platform::sameIgnoringCase(path.extension().string(), ".kly")) {
        return "a KLY file";  // the orientation F wrote for the anisotropy meter
    }
    if (platform::sameIgnoringCase(name, sites::INTERPRETATION_FILE_NAME)) {
        return "the interpretation file";
    }
    if (platform::sameIgnoringCase(name, specimens::JOURNAL_NAME)) {
        return "the journal";
    }
    return std::nullopt;
}

// The output as a name in a folder: "compat/" and "compat" are the same folder.
fs::path normalOutput(const fs::path& out) {
    const fs::path normal = fs::absolute(out).lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

// The rules every output keeps, by its name (and the name of what a link leads to) and by
// identity with the inputs.
std::optional<std::string> refusedAny(const fs::path& out, std::span<const fs::path> inputs) {
    if (out.empty() || !normalOutput(out).has_filename()) {
        return std::string("-o names no file");
    }
    std::error_code ignored;
    for (const fs::path& name : {out, fs::weakly_canonical(fs::absolute(out), ignored)}) {
        if (const auto own = ownFileNamed(name)) {
            return out.string() + ": an output is never " + *own + "; name another output";
        }
    }
    for (const fs::path& input : inputs) {
        if (sameEntry(out, input)) {
            return out.string() + ": is an input of this command; name another output";
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> refusedOutputFile(const fs::path& out,
                                             std::span<const fs::path> inputs) {
    return refusedAny(out, inputs);
}

std::optional<std::string> refusedOutputFolder(const fs::path& out,
                                               std::span<const fs::path> inputs,
                                               const std::function<bool(const fs::path&)>& isOwn) {
    if (auto refused = refusedAny(out, inputs)) {
        return refused;
    }
    std::error_code error;
    const fs::file_status status = fs::symlink_status(out, error);
    if (!fs::exists(status)) {
        return std::nullopt;
    }
    if (fs::is_symlink(status)) {
        return out.string() + ": is a symbolic link; name the folder itself";
    }
    if (!fs::is_directory(status)) {
        return out.string() + ": is not a folder";
    }
    for (const fs::path& input : inputs) {
        if (sameEntry(out, input.parent_path())) {
            return out.string() + ": is a folder this command reads; name another output folder";
        }
    }
    // The whole folder is replaced: anything in it that this command did not write would be
    // lost with it.
    for (const fs::directory_entry& entry : fs::directory_iterator(out, error)) {
        if (!isOwn(entry.path())) {
            return out.string() + ": holds " + entry.path().filename().string() +
                   ", which this command does not write; name a new or empty folder";
        }
    }
    if (error) {
        return out.string() + ": cannot be read";
    }
    return std::nullopt;
}

std::optional<std::string> writeOutputFile(const fs::path& out, std::string_view bytes) {
    const fs::path absolute = normalOutput(out);
    const std::string folder = absolute.parent_path().string();
    const std::string name = absolute.filename().string();
    platform::removeStaleTemporaries(folder, name);
    const auto error = platform::replaceHostFile(folder, name, bytes, platform::Durability::Atomic);
    if (error != platform::FileError::None) {
        return out.string() + ": " + writeFailureText(out, error);
    }
    return std::nullopt;
}

std::optional<std::string> writeOutputFolder(const fs::path& out,
                                             std::span<const platform::FolderFile> files) {
    const fs::path absolute = normalOutput(out);
    // The folders above it are made as asked for, as an export always made them.
    std::error_code ignored;
    fs::create_directories(absolute.parent_path(), ignored);
    const auto error = platform::replaceHostFolder(absolute.parent_path().string(),
                                                   absolute.filename().string(), files);
    if (error == platform::FileError::AlreadyExists &&
        fs::is_directory(fs::symlink_status(absolute))) {
        return out.string() +
               ": made by another program while this export was written; left as it wrote it";
    }
    if (error != platform::FileError::None) {
        return out.string() + ": " + writeFailureText(out, error);
    }
    return std::nullopt;
}

}  // namespace app

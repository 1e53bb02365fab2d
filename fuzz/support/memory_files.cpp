/*
 * Keeps whole files as byte strings in one map, keyed by the path in upper case, and answers the
 * file service's calls from it. Reads and writes of lines convert through splitTextLines and
 * joinTextLines, while put, bytes and appendRecord handle the stored bytes as they are. Folders
 * are not modelled: a search lists nothing and a folder always counts as present.
 */
#include "support/memory_files.h"

#include "platform/host_text.h"

namespace fuzzing {
namespace {

constexpr char CTRL_Z = 0x1A;

// Changes only a to z, whatever the locale; other bytes, such as Cyrillic letters, stay and must
// match exactly.
std::string upper(std::string_view path) {
    std::string out(path);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return out;
}

}  // namespace

void MemoryFiles::put(std::string_view path, std::string bytes) {
    files_[upper(path)] = std::move(bytes);
}

// The pointer looks into the map: it stays valid while other files come and go, but not once this
// file is removed.
const std::string* MemoryFiles::bytes(std::string_view path) const {
    auto found = files_.find(upper(path));
    return found == files_.end() ? nullptr : &found->second;
}

platform::FileResult<std::vector<std::string>> MemoryFiles::search(std::string_view) const {
    return {};
}

platform::FileError MemoryFiles::folderStatus(std::string_view) const {
    return platform::FileError::None;
}

platform::FileResult<std::vector<std::string>> MemoryFiles::readLines(std::string_view path) const {
    auto found = files_.find(upper(path));
    if (found == files_.end()) {
        return {{}, platform::FileError::NotFound};
    }
    std::string_view bytes = found->second;
    // Drops one closing Ctrl-Z, the DOS end-of-file mark, so that it does not end up in the last
    // line.
    if (!bytes.empty() && bytes.back() == CTRL_Z) {
        bytes.remove_suffix(1);
    }
    return {platform::splitTextLines(bytes), platform::FileError::None};
}

platform::FileError MemoryFiles::createNew(std::string_view path,
                                           std::span<const std::string> lines) {
    if (files_.contains(upper(path))) {
        return platform::FileError::AlreadyExists;
    }
    return replace(path, lines);
}

platform::FileError MemoryFiles::replace(std::string_view path,
                                         std::span<const std::string> lines) {
    files_[upper(path)] = platform::joinTextLines(lines);
    return platform::FileError::None;
}

platform::FileError MemoryFiles::append(std::string_view path, std::span<const std::string> lines) {
    auto found = files_.find(upper(path));
    if (found == files_.end()) {
        return platform::FileError::NotFound;
    }
    found->second += platform::joinTextLines(lines);
    return platform::FileError::None;
}

platform::FileError MemoryFiles::remove(std::string_view path) {
    return files_.erase(upper(path)) == 1 ? platform::FileError::None
                                          : platform::FileError::NotFound;
}

platform::FileError MemoryFiles::createFolder(std::string_view) {
    return platform::FileError::None;  // every folder is there already
}

// Unlike append, creates the file when it is absent, and adds the bytes without making lines of
// them.
platform::FileError MemoryFiles::appendRecord(std::string_view path, std::string_view bytes) {
    files_[upper(path)] += bytes;
    return platform::FileError::None;
}

platform::FileError MemoryFiles::change(std::string_view path, platform::WhenAbsent,
                                        const platform::FileChanger& changer) {
    // An absent file reaches the changer as NotFound with no lines; Write then creates it, and
    // Remove returns NotFound.
    const platform::FileChange wanted = changer(readLines(path));
    switch (wanted.action) {
        case platform::FileChange::Action::Keep:
            return platform::FileError::None;
        case platform::FileChange::Action::Remove:
            return remove(path);
        case platform::FileChange::Action::Write:
            break;
    }
    return replace(path, wanted.lines);
}

}  // namespace fuzzing

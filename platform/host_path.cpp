/*
 * Turns a DOS path into a host folder and a last name by matching its components against what is
 * on disk. hostPathFor first settles "." and ".." on the text alone, then converts each component
 * left with hostName and looks it up with findIgnoringCase in the folder reached so far. An absent
 * last name is an answer and not an error, while an absent component that must be a folder gives
 * NotFound.
 */
#include "platform/host_path.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <vector>

#include "platform/cp866.h"
#include "platform/dos_names.h"

namespace platform {
namespace {

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

FileError errorOfErrno(int error) {
    return error == ENOENT || error == ENOTDIR ? FileError::NotFound : FileError::Unreadable;
}

// The entry of `folder` spelt like `name` but for letter case: the exact spelling when it
// exists, else the first of the others in byte order, so that the choice never changes.
FileResult<std::optional<std::string>> findIgnoringCase(const std::string& folder,
                                                        const std::string& name) {
    // lstat looks at the entry itself, so a link whose target is gone still holds its name.
    struct stat status {};
    if (lstat((folder + "/" + name).c_str(), &status) == 0) {
        return {name};
    }
    std::unique_ptr<DIR, DirCloser> dir(opendir(folder.c_str()));
    if (!dir) {
        return {std::nullopt, errorOfErrno(errno)};
    }
    std::optional<std::string> found;
    while (const dirent* entry = readdir(dir.get())) {
        std::string_view candidate = entry->d_name;
        // readdir promises no order, hence the comparison: of DATA.txt and Data.txt the first is
        // taken, as 'A' comes before 'a'.
        if (sameIgnoringCase(candidate, name) && (!found || candidate < *found)) {
            found = std::string(candidate);
        }
    }
    return {found};
}

// True for an empty string too, but hostPathFor has dealt with empty components, "." and ".."
// before it asks, which leaves "..." and longer.
bool onlyPoints(std::string_view component) {
    return component.find_first_not_of('.') == std::string_view::npos;
}

}  // namespace

std::optional<std::string> hostName(std::string_view dosName) {
    std::string out;
    out.reserve(dosName.size());
    for (char c : dosName) {
        // Unsigned first: a plain char may be negative, which would pass for a control code and
        // could index before the table.
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            return std::nullopt;
        }
        appendUtf8(out, byte < 0x80 ? char32_t{byte} : CP866_GLYPHS[byte]);
    }
    return out;
}

// The separator stays with the folder, which tells hostPathFor that this part names a folder.
// Without one the cut comes after the drive: "C:A.TXT" gives "C:" and "A.TXT", and "A.TXT" gives
// an empty folder.
std::pair<std::string_view, std::string_view> splitFolder(std::string_view dosPath) {
    std::size_t last = dosPath.find_last_of("\\/");
    if (last == std::string_view::npos) {
        std::size_t afterDrive = dosPath.size() >= 2 && dosPath[1] == ':' ? 2 : 0;
        return {dosPath.substr(0, afterDrive), dosPath.substr(afterDrive)};
    }
    return {dosPath.substr(0, last + 1), dosPath.substr(last + 1)};
}

FileResult<HostPath> hostPathFor(const DriveMap& drives, std::string_view dosPath) {
    if (dosPath.size() < 2 || dosPath[1] != ':') {
        return {{}, FileError::NoDrive};
    }
    auto drive = drives.find(upperAscii(dosPath[0]));
    if (drive == drives.end()) {
        return {{}, FileError::NoDrive};
    }
    struct stat status {};
    // Checked first, so that a drive whose own folder is gone is told apart from a missing file.
    if (stat(drive->second.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        return {{}, FileError::Unreadable};
    }

    // Split into components; ".." takes back the one before it, if any.
    std::vector<std::string_view> components;
    std::string_view rest = dosPath.substr(2);
    // A bare "C:" counts as ending with a separator: it names the drive's folder.
    bool endsWithSeparator = rest.empty() || isSeparator(rest.back());
    while (!rest.empty()) {
        std::size_t end = 0;
        while (end < rest.size() && !isSeparator(rest[end])) {
            ++end;
        }
        std::string_view component = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (component.empty() || component == ".") {
            continue;
        }
        if (component == "..") {
            if (!components.empty()) {
                components.pop_back();
            }
            continue;
        }
        if (onlyPoints(component)) {
            return {{}, FileError::BadName};
        }
        components.push_back(component);
    }

    HostPath path{drive->second, {}, true};
    std::size_t folders = endsWithSeparator ? components.size() : components.size() - 1;
    if (!endsWithSeparator && components.empty()) {
        return {{}, FileError::BadName};  // "C:\.." and the like name no file
    }
    for (std::size_t i = 0; i < components.size(); ++i) {
        auto name = hostName(components[i]);
        if (!name) {
            return {{}, FileError::BadName};
        }
        auto found = findIgnoringCase(path.folder, *name);
        if (!found.ok()) {
            return {{}, found.error};
        }
        if (i < folders) {
            if (!found.value) {
                return {{}, FileError::NotFound};
            }
            path.folder += "/" + *found.value;
        } else {
            // An absent name keeps the caller's spelling, which a file made from this path then
            // bears on disk.
            path.name = found.value.value_or(*name);
            path.exists = found.value.has_value();
        }
    }
    return {path};
}

}  // namespace platform

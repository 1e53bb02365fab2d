/*
 * Reads specimens, PMD listings and kept fits from one host folder, and words failures for the
 * user. A read gives back a variant: the value, or a reason as text. For a specimen or a listing
 * the reason leaves out the path, which a caller such as namedSpecimen puts in front.
 * FoldersWithFits holds on to each folder it has read, so later specimens of that folder need no
 * second reading. A failed write is explained afterwards, by probing the folder and the target as
 * they then are.
 */
#include "app/host_folder.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/cp866.h"
#include "platform/dos_names.h"
#include "specimens/pmd_file.h"

namespace app {
namespace {

// The base of a PMD file's name: its number.
std::string_view withoutExtension(std::string_view name) {
    // Only the last point counts: "A.B.PMD" gives "A.B". A name without a point, or whose only
    // point comes first, such as ".PMD", is kept whole, so the result is empty only for an empty
    // name.
    const auto point = name.rfind('.');
    return point == std::string_view::npos || point == 0 ? name : name.substr(0, point);
}

}  // namespace

// Drive C is the only one mapped, so every DOS path used on files_ has to start with DOS_FOLDER.
HostFolder::HostFolder(const std::filesystem::path& folder)
    : path_(folder), files_({{'C', folder.string()}}) {}

std::variant<specimens::Specimen, std::string> HostFolder::specimen(
    const std::string& fileName) const {
    // Checked before the file is opened: the specimen takes its name from the code page 866 form,
    // so a name without one cannot be used even if the file itself is readable.
    const auto dosName = platform::utf8ToCp866(fileName);
    if (!dosName) {
        return std::string("its name holds a character outside code page 866");
    }
    using Problem = specimens::SpecimenFileRead::Problem;
    // Opened by its host name as given, never looked up again (a "\\" in it is part of the
    // name); named as the specimen list names it: upper case, without the extension.
    // Values that are no numbers are refused: read as 0 they would turn a fit in silence.
    auto read = specimens::specimenOfText(
        platform::readHostText((path_ / fileName).string()), *dosName,
        platform::upperAscii(withoutExtension(*dosName)), specimens::ValueCheck::Refuse);
    // Each known problem returns from its own case. The detail of a bad line is in code page 866
    // and is converted, since the reasons are UTF-8.
    switch (read.problem) {
        case Problem::None:
            return std::move(read.specimen);
        case Problem::FileService:
            return fileErrorText(read.error);
        case Problem::TooFewLines:
            return std::string("fewer than three lines: not a specimen file");
        case Problem::BinaryData:
            return std::string("binary data: not a specimen file");
        case Problem::Text:
            return "line " + std::to_string(read.lineNumber) + ": " +
                   platform::cp866ToUtf8(read.lineDetail);
    }
    // Reached only by a problem value that has no case above.
    return std::string("cannot be read");
}

std::variant<std::vector<std::string>, std::string> HostFolder::pmdFiles() const {
    auto found = files_.hostNames(std::string(DOS_FOLDER) + "*.pmd");
    if (!found.ok()) {
        return fileErrorText(found.error);
    }
    // In the order of the names in upper case, as the specimens are named.
    std::vector<std::pair<std::string, std::string>> named;
    named.reserve(found.value.size());
    for (std::string& name : found.value) {
        // The upper-case key is made before the pair takes over the name, because std::move alone
        // does not empty it.
        named.emplace_back(platform::upperAscii(name), std::move(name));
    }
    // Pairs compare by the upper-case key, then by the name on disk. So "b.pmd" follows "A.PMD",
    // and where "a.pmd" and "A.PMD" both exist, "A.PMD" comes first on every run.
    std::sort(named.begin(), named.end());
    std::vector<std::string> names;
    names.reserve(named.size());
    for (auto& [upper, name] : named) {
        names.push_back(std::move(name));
    }
    return names;
}

std::variant<sites::DistinctInterpretations, std::string> HostFolder::interpretations() const {
    auto read = sites::readInterpretations(files_, DOS_FOLDER);
    // Tested before ok() so that a bad row is reported with its place, as PATH:LINE. Zero means
    // that no row was bad.
    if (read.badLine > 0) {
        return interpretationFile() + ":" + std::to_string(read.badLine) +
               ": a row that cannot be read";
    }
    if (!read.ok()) {
        return interpretationFile() + ": " + fileErrorText(read.error);
    }
    return sites::distinctInterpretations(std::move(read.records));
}

// Specimen names match without regard to case, but the component must match exactly. Without a
// component, the replaced rows of every component are reported, one note for each row.
std::vector<std::string> FolderFits::repeatedRows(std::string_view specimen,
                                                  std::optional<std::string_view> component) const {
    std::vector<std::string> notes;
    for (const sites::Interpretation& record : repeated) {
        if (platform::sameIgnoringCase(record.specimen, specimen) &&
            (!component || record.component == *component)) {
            notes.push_back(folder.interpretationFile() + ": a later row replaces a " +
                            platform::cp866ToUtf8(record.component) + " fit of " +
                            platform::cp866ToUtf8(record.specimen) +
                            "; the earlier row is left out");
        }
    }
    return notes;
}

std::string HostFolder::interpretationFile() const {
    return (path_ / std::string(sites::INTERPRETATION_FILE_NAME)).string();
}

std::variant<FolderFits*, std::string> FoldersWithFits::of(const std::filesystem::path& path) {
    // Looking up a new path puts an empty entry into the map, filled below. Paths are compared as
    // written, so "data" and "./data" would be two entries; hostFileOf gives one spelling for
    // both.
    auto& folder = folders_[path];
    if (!folder) {
        auto records = HostFolder(path).interpretations();
        if (auto* error = std::get_if<std::string>(&records)) {
            // The empty entry must not stay behind. With it gone, the next call for this path
            // tries the reading again. The error text lives in `records`, not in the map, so it
            // outlasts the erasure.
            folders_.erase(path);
            return std::move(*error);
        }
        // The entry is held by pointer because FolderFits cannot be copied. The address handed out
        // stays good while this object lives, however many folders are added.
        folder = std::make_unique<FolderFits>(path, std::move(std::get<0>(records)));
    }
    return folder.get();
}

HostFile hostFileOf(const std::string& path) {
    // Works on the text of the path only: the file need not exist, and links are not resolved.
    // From /data/b, "../a/X.PMD" gives the folder /data/a and the name X.PMD.
    const std::filesystem::path absolute = std::filesystem::absolute(path).lexically_normal();
    return {absolute.parent_path(), absolute.filename().string()};
}

std::variant<specimens::Specimen, std::string> namedSpecimen(const std::string& path) {
    const HostFile file = hostFileOf(path);
    auto read = HostFolder(file.folder).specimen(file.name);
    if (const auto* error = std::get_if<std::string>(&read)) {
        // The path is shown as the user typed it, not in its absolute form.
        return path + ": " + *error;
    }
    return read;
}

std::string fileErrorText(platform::FileError error) {
    using platform::FileError;
    switch (error) {
        case FileError::None:
            return "no error";
        // A missing drive and a missing file get the same words, as drive letters mean nothing to
        // the user of a host path.
        case FileError::NoDrive:
        case FileError::NotFound:
            return "no such file or folder";
        case FileError::AlreadyExists:
            return "already exists";
        case FileError::Unreadable:
            return "cannot be read";
        case FileError::WriteFailed:
            return "cannot be written (write-protected or full)";
        case FileError::BadName:
            return "not a name a file can have";
        case FileError::TooLarge:
            return "larger than a specimen file can be";
        case FileError::Linked:
            return "a symbolic link or a file with a second name: not written through";
        case FileError::Locked:
            return "locked by another program for too long, or the folder keeps no locks";
        case FileError::NotRegular:
            return "not a regular file (a FIFO, a device or a socket)";
    }
    return "cannot be used";
}

std::string writeFailureText(const std::filesystem::path& out, platform::FileError error) {
    // The file service tells a missing folder, a link or a lock apart, not the rest.
    if (error != platform::FileError::WriteFailed && error != platform::FileError::NotFound) {
        return fileErrorText(error);
    }
    const std::filesystem::path absolute = std::filesystem::absolute(out).lexically_normal();
    // A path ending in a slash has no file name, so one more step up is needed: "/data/out/" and
    // "/data/out" both give /data.
    const std::filesystem::path folder =
        absolute.has_filename() ? absolute.parent_path() : absolute.parent_path().parent_path();
    if (access(folder.c_str(), W_OK) != 0) {
        // errno belongs to the access call just above, so no other system call may come between
        // them.
        switch (errno) {
            case ENOENT:
                return "cannot be written: its folder " + folder.string() + " does not exist";
            case ENOTDIR:
                return "cannot be written: " + folder.string() + " is not a folder";
            case EACCES:
            case EPERM:
                return "cannot be written: its folder " + folder.string() + " is write-protected";
            case EROFS:
                return "cannot be written: its folder " + folder.string() +
                       " is on a read-only disk";
            default:
                return "cannot be written: " + folder.string() + ": " + std::strerror(errno);
        }
    }
    // access also succeeds on a writable plain file, so "notes.txt/out" gets this far although
    // notes.txt can hold nothing.
    if (std::error_code ignored; !std::filesystem::is_directory(folder, ignored)) {
        return "cannot be written: " + folder.string() + " is not a folder";
    }
    struct statvfs disk {};
    // f_bavail counts the blocks open to ordinary users, so it can be zero while some are still
    // reserved for the superuser. If statvfs itself fails, this cause is passed over.
    if (statvfs(folder.c_str(), &disk) == 0 && disk.f_bavail == 0) {
        return "cannot be written: the disk is full";
    }
    // The writers leave a file alone that nobody may write, the superuser's program too.
    if (struct stat target{}; stat(absolute.c_str(), &target) == 0) {
        if (!S_ISREG(target.st_mode) && !S_ISDIR(target.st_mode)) {
            return fileErrorText(platform::FileError::NotRegular);
        }
        // The mode bits are looked at first because access lets the superuser write regardless of
        // them: a file of mode 0444 is caught here even then. access adds the cases where the bits
        // allow writing to somebody else only.
        if ((target.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
            access(absolute.c_str(), W_OK) != 0) {
            return "cannot be written: it is write-protected";
        }
    }
    // No probe found the cause, which may also have gone since the write failed.
    return "cannot be written (the disk may be full, or the file larger than allowed)";
}

}  // namespace app

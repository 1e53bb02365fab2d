/*
 * Passes file operations on to inner_ and makes chosen ones fail. A failure comes either from
 * readFailure and writeFailure, which hold for as long as they are set, or from failingStep_,
 * which picks one step out of a count running across calls. Outside change(), the failure is
 * decided before inner_ is called, so a failed operation leaves the files beneath untouched.
 */
#include "support/faulty_files.h"

namespace testing_support {

using platform::FileError;

// Only the number of steps matters, not their kind. With stepsTaken_ at 0 and failingStep_ at 3,
// createNew fails at its flush; the next call counts on from 4 and succeeds, so the failure
// happens once. Steps after the failing one are not counted.
FileError FaultyFiles::take(std::initializer_list<FileStep> steps, bool reading) const {
    for ([[maybe_unused]] FileStep step : steps) {
        if (++stepsTaken_ == failingStep_) {
            return reading ? FileError::Unreadable : FileError::WriteFailed;
        }
    }
    return FileError::None;
}

platform::FileResult<std::vector<std::string>> FaultyFiles::search(std::string_view pattern) const {
    return inner_.search(pattern);
}

FileError FaultyFiles::folderStatus(std::string_view folder) const {
    return inner_.folderStatus(folder);
}

platform::FileResult<std::vector<std::string>> FaultyFiles::readLines(std::string_view path) const {
    // A standing failure returns before take(), so it does not use up any steps of the count.
    if (readFailure != FileError::None) {
        return {{}, readFailure};
    }
    if (FileError error = take({FileStep::Open}, true); error != FileError::None) {
        return {{}, error};
    }
    return inner_.readLines(path);
}

FileError FaultyFiles::createNew(std::string_view path, std::span<const std::string> lines) {
    if (writeFailure != FileError::None) {
        return writeFailure;
    }
    FileError error = take({FileStep::Open, FileStep::Write, FileStep::Flush}, false);
    return error != FileError::None ? error : inner_.createNew(path, lines);
}

FileError FaultyFiles::replace(std::string_view path, std::span<const std::string> lines) {
    if (writeFailure != FileError::None) {
        return writeFailure;
    }
    // One step more than createNew, for the rename. Failing there still leaves the old contents,
    // since inner_ has not been called.
    FileError error =
        take({FileStep::Open, FileStep::Write, FileStep::Flush, FileStep::Rename}, false);
    return error != FileError::None ? error : inner_.replace(path, lines);
}

FileError FaultyFiles::append(std::string_view path, std::span<const std::string> lines) {
    if (writeFailure != FileError::None) {
        return writeFailure;
    }
    FileError error = take({FileStep::Open, FileStep::Write, FileStep::Flush}, false);
    return error != FileError::None ? error : inner_.append(path, lines);
}

FileError FaultyFiles::remove(std::string_view path) {
    if (writeFailure != FileError::None) {
        return writeFailure;
    }
    FileError error = take({FileStep::Delete}, false);
    return error != FileError::None ? error : inner_.remove(path);
}

FileError FaultyFiles::createFolder(std::string_view folder) {
    if (writeFailure != FileError::None) {
        return writeFailure;
    }
    FileError error = take({FileStep::Open}, false);
    return error != FileError::None ? error : inner_.createFolder(folder);
}

FileError FaultyFiles::appendRecord(std::string_view path, std::string_view bytes) {
    if (writeFailure != FileError::None) {
        return writeFailure;
    }
    FileError error = take({FileStep::Open, FileStep::Write, FileStep::Flush}, false);
    return error != FileError::None ? error : inner_.appendRecord(path, bytes);
}

FileError FaultyFiles::change(std::string_view path, platform::WhenAbsent absent,
                              const platform::FileChanger& changer) {
    FileError failed = take({FileStep::Open}, false);
    if (failed != FileError::None) {
        return failed;
    }
    // The changer runs inside inner_.change, so the steps that follow the open can be counted only
    // here, once its decision is known. With readFailure set it sees that error and no contents.
    FileError error = inner_.change(path, absent, [&](const auto& now) {
        platform::FileChange wanted =
            changer(readFailure != FileError::None ? decltype(now){{}, readFailure} : now);
        using Action = platform::FileChange::Action;
        // Keep writes nothing, so it takes no steps and even a set writeFailure does not touch it.
        if (wanted.action != Action::Keep) {
            failed = writeFailure != FileError::None ? writeFailure
                     : wanted.action == Action::Write
                         ? take({FileStep::Write, FileStep::Flush, FileStep::Rename}, false)
                         : take({FileStep::Delete}, false);
        }
        // On a failure inner_ gets an empty change in place of the wanted one. Its own result then
        // says nothing of the failure, which is why failed takes precedence in the return below.
        return failed != FileError::None ? platform::FileChange{} : wanted;
    });
    return failed != FileError::None ? failed : error;
}

}  // namespace testing_support

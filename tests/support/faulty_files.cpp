#include "support/faulty_files.h"

namespace testing_support {

using platform::FileError;

platform::FileResult<std::vector<std::string>> FaultyFiles::search(std::string_view pattern) const {
    return inner_.search(pattern);
}

FileError FaultyFiles::folderStatus(std::string_view folder) const {
    return inner_.folderStatus(folder);
}

platform::FileResult<std::vector<std::string>> FaultyFiles::readLines(std::string_view path) const {
    if (readFailure != FileError::None) {
        return {{}, readFailure};
    }
    return inner_.readLines(path);
}

FileError FaultyFiles::createNew(std::string_view path, std::span<const std::string> lines) {
    return writeFailure != FileError::None ? writeFailure : inner_.createNew(path, lines);
}

FileError FaultyFiles::replace(std::string_view path, std::span<const std::string> lines) {
    return writeFailure != FileError::None ? writeFailure : inner_.replace(path, lines);
}

FileError FaultyFiles::append(std::string_view path, std::span<const std::string> lines) {
    return writeFailure != FileError::None ? writeFailure : inner_.append(path, lines);
}

FileError FaultyFiles::remove(std::string_view path) {
    return writeFailure != FileError::None ? writeFailure : inner_.remove(path);
}

}  // namespace testing_support

// A file service that passes every call to another one until a test tells it to fail:
// reads, writes, or both, with the error given.
#pragma once

#include "platform/files.h"

namespace testing_support {

class FaultyFiles : public platform::Files {
  public:
    explicit FaultyFiles(platform::Files& inner) : inner_(inner) {}

    platform::FileError readFailure = platform::FileError::None;
    platform::FileError writeFailure = platform::FileError::None;

    platform::FileResult<std::vector<std::string>> search(std::string_view pattern) const override;
    platform::FileError folderStatus(std::string_view folder) const override;
    platform::FileResult<std::vector<std::string>> readLines(std::string_view path) const override;
    platform::FileError createNew(std::string_view path,
                                  std::span<const std::string> lines) override;
    platform::FileError replace(std::string_view path, std::span<const std::string> lines) override;
    platform::FileError append(std::string_view path, std::span<const std::string> lines) override;
    platform::FileError remove(std::string_view path) override;

  private:
    platform::Files& inner_;
};

}  // namespace testing_support

// A file service that passes every call to another one until a test tells it to fail: reads,
// writes, or both, with the error given; or one chosen step on the disk (an open, a write, a
// flush, a rename or a delete) with the fault the disk met.
#pragma once

#include <initializer_list>

#include "platform/files.h"

namespace testing_support {

// The steps a call takes on the disk; each may fail on its own.
enum class FileStep { Open, Write, Flush, Rename, Delete };

class FaultyFiles : public platform::Files {
  public:
    explicit FaultyFiles(platform::Files& inner) : inner_(inner) {}

    platform::FileError readFailure = platform::FileError::None;
    platform::FileError writeFailure = platform::FileError::None;

    // Fails the step numbered `step` (1 for the first) counted over the whole session; 0 fails
    // none. The call it belongs to then leaves the files as they were, as every call of the
    // service must, and reports what the host's service makes of a full disk, a refusal or an
    // I/O error alike: WriteFailed for a write, Unreadable for a read.
    void failStep(int step) { failingStep_ = step; }
    // The steps taken so far, the failed one included.
    int stepsTaken() const { return stepsTaken_; }

    platform::FileResult<std::vector<std::string>> search(std::string_view pattern) const override;
    platform::FileError folderStatus(std::string_view folder) const override;
    platform::FileResult<std::vector<std::string>> readLines(std::string_view path) const override;
    platform::FileError createNew(std::string_view path,
                                  std::span<const std::string> lines) override;
    platform::FileError replace(std::string_view path, std::span<const std::string> lines) override;
    platform::FileError append(std::string_view path, std::span<const std::string> lines) override;
    platform::FileError remove(std::string_view path) override;
    platform::FileError createFolder(std::string_view folder) override;
    platform::FileError appendRecord(std::string_view path, std::string_view bytes) override;
    platform::FileError change(std::string_view path, platform::WhenAbsent absent,
                               const platform::FileChanger& changer) override;

  private:
    // The error of the first failing step of a call, None when all of them pass.
    platform::FileError take(std::initializer_list<FileStep> steps, bool reading) const;

    platform::Files& inner_;
    int failingStep_ = 0;
    mutable int stepsTaken_ = 0;
};

}  // namespace testing_support

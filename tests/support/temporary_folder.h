// A fresh folder under the system's temporary folder, removed with all it holds at the end.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace testing_support {

class TemporaryFolder {
  public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }
    // Writes a file (host name in UTF-8, sub-folders created) with exactly these bytes.
    void put(std::string_view name, std::string_view bytes) const;
    // The bytes of a file, empty when it does not exist.
    std::string bytes(std::string_view name) const;
    bool has(std::string_view name) const;

  private:
    std::filesystem::path path_;
};

}  // namespace testing_support

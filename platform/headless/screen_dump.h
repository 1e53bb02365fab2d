#pragma once

#include <filesystem>
#include <string>

#include "platform/text_screen.h"

namespace platform::headless {

// The text of a dump: the grid as rows of 80 characters in UTF-8, "--", a row of hexadecimal
// foreground colours per row, and "cursor ROW COL".
std::string textDump(const TextScreen& screen);

// Writes DIR/001.txt, DIR/002.txt, ... one per call.
class DumpWriter {
  public:
    explicit DumpWriter(std::filesystem::path directory) : directory_(std::move(directory)) {}
    // False, with the reason, when the file could not be written.
    bool write(const TextScreen& screen, std::string& error);
    int written() const { return count_; }

  private:
    std::filesystem::path directory_;
    int count_ = 0;
};

}  // namespace platform::headless

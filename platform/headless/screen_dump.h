#pragma once

#include <filesystem>
#include <string>

#include "platform/graphics_screen.h"
#include "platform/text_screen.h"

namespace platform::headless {

// The text of a dump: the grid as rows of 80 characters in UTF-8 (25 of the text screen, 30 of
// the graphics screen's text), "--", a row of hexadecimal foreground colours per row, and
// "cursor ROW COL".
std::string textDump(const TextScreen& screen);

// Writes DIR/001.txt, DIR/002.txt, ... one per call; in graphics mode the text of the graphics
// screen and, beside it, the picture as DIR/NNN.png.
class DumpWriter {
  public:
    explicit DumpWriter(std::filesystem::path directory) : directory_(std::move(directory)) {}
    // False, with the reason, when a file could not be written. Without a graphics screen the
    // text screen is always the one shown.
    bool write(const TextScreen& screen, std::string& error,
               const GraphicsScreen* graphics = nullptr);
    int written() const { return count_; }

  private:
    std::filesystem::path directory_;
    int count_ = 0;
};

}  // namespace platform::headless

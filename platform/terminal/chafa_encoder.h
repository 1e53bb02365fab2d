// libchafa for one picture layout: takes the RGBA image and gives it in the sixel protocol.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/terminal/picture_layout.h"

namespace platform::terminal {

class ChafaEncoder {
  public:
    explicit ChafaEncoder(const PictureLayout& layout);
    ~ChafaEncoder();
    ChafaEncoder(const ChafaEncoder&) = delete;
    ChafaEncoder& operator=(const ChafaEncoder&) = delete;

    // Appends the bytes that show the layout's image (RGBA, four bytes a pixel) at the
    // terminal's cursor.
    void appendImage(std::span<const std::uint8_t> rgba, std::string& out);

  private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
};

}  // namespace platform::terminal

// libchafa for one picture layout: takes the RGBA image and gives it in the sixel protocol.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/terminal/picture_layout.h"
#include "platform/terminal/sixel_module.h"

namespace platform::terminal {

class ChafaEncoder : public SixelEncoder {
  public:
    explicit ChafaEncoder(const PictureLayout& layout);
    ~ChafaEncoder() override;
    ChafaEncoder(const ChafaEncoder&) = delete;
    ChafaEncoder& operator=(const ChafaEncoder&) = delete;

    void appendImage(std::span<const std::uint8_t> rgba, std::string& out) override;

  private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
};

}  // namespace platform::terminal

// Reads a PNG back with libpng, for tests of the dumps and comparisons with reviewed pictures.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/vga_palette.h"

namespace testing_support {

struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<platform::Rgb> palette;
    std::vector<std::uint8_t> indices;  // row by row from the top
};

// Nothing when the file cannot be read or is not an indexed-colour PNG.
std::optional<IndexedPicture> readIndexedPng(const std::filesystem::path& path);

struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<platform::Rgb> pixels;  // row by row from the top

    const platform::Rgb& at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// Any PNG as red, green and blue; nothing when the file cannot be read.
std::optional<RgbPicture> readRgbPng(const std::filesystem::path& path);

}  // namespace testing_support

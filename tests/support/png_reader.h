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

}  // namespace testing_support

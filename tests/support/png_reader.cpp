/*
 * Decodes PNG files into memory through libpng's two-step simplified read: begin parses the
 * header, then the chosen output format fixes the buffer sizes that finish fills. One reader keeps
 * palette indices, the other expands pixels to RGB. Either gives nothing if a libpng step fails.
 */
#include "support/png_reader.h"

#include <png.h>

namespace testing_support {

std::optional<IndexedPicture> readIndexedPng(const std::filesystem::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        return std::nullopt;
    }
    // Leaving between begin and finish needs an explicit free; finish releases the image itself,
    // even on failure.
    if ((image.format & PNG_FORMAT_FLAG_COLORMAP) == 0) {
        png_image_free(&image);
        return std::nullopt;
    }
    // Must precede the size macros below, which compute from this format.
    image.format = PNG_FORMAT_RGB_COLORMAP;
    IndexedPicture picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.indices.resize(PNG_IMAGE_SIZE(image));
    std::vector<png_byte> colourMap(PNG_IMAGE_COLORMAP_SIZE(image));
    if (png_image_finish_read(&image, nullptr, picture.indices.data(), 0, colourMap.data()) == 0) {
        return std::nullopt;
    }
    // Entry 2 takes bytes 6, 7 and 8 of the packed map.
    for (std::size_t entry = 0; entry < image.colormap_entries; ++entry) {
        picture.palette.push_back(
            {colourMap[3 * entry], colourMap[3 * entry + 1], colourMap[3 * entry + 2]});
    }
    return picture;
}

std::optional<RgbPicture> readRgbPng(const std::filesystem::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGB;
    // Zero-filled, so transparent pixels blend onto black when no background is passed.
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr) == 0) {
        return std::nullopt;
    }
    RgbPicture picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    for (std::size_t i = 0; i + 2 < bytes.size(); i += 3) {
        picture.pixels.push_back({bytes[i], bytes[i + 1], bytes[i + 2]});
    }
    return picture;
}

}  // namespace testing_support

/*
 * Passes the canvas's colour indices and a palette to libpng's simplified write interface and
 * returns the finished file in memory.
 */
#include "platform/headless/png_picture.h"

#include <png.h>

#include <array>

#include "platform/vga_palette.h"

namespace platform::headless {

std::optional<std::vector<std::uint8_t>> encodePng(const GraphicsScreen& screen) {
    std::array<png_byte, 3 * VGA_PALETTE.size()> colourMap{};
    for (std::size_t colour = 0; colour < VGA_PALETTE.size(); ++colour) {
        // Entries are packed as red, green, blue, so colour 2 takes bytes 6 to 8.
        colourMap[3 * colour] = VGA_PALETTE[colour].red;
        colourMap[3 * colour + 1] = VGA_PALETTE[colour].green;
        colourMap[3 * colour + 2] = VGA_PALETTE[colour].blue;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = GraphicsScreen::WIDTH;
    image.height = GraphicsScreen::HEIGHT;
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = VGA_PALETTE.size();
    // Room for the worst case, so that the picture is compressed only once.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::vector<std::uint8_t> bytes(size);
    // The first 0 asks for no conversion to 8 bits, the second says that rows follow each other
    // without padding.
    if (png_image_write_to_memory(&image, bytes.data(), &size, 0, screen.pixels().data(), 0,
                                  colourMap.data()) == 0) {
        return std::nullopt;
    }
    // libpng has replaced the capacity in size with the length really written.
    bytes.resize(size);
    return bytes;
}

}  // namespace platform::headless

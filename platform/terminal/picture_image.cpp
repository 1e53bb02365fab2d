/*
 * Resizes a picture of colour indices and turns indices into RGBA pixels. Scaling works out once
 * which source columns and rows each target point covers, then lets the pixels of each such block
 * vote on its colour. The conversion expects a picture already at the layout's picture size and
 * pads it up to the image size.
 */
#include "platform/terminal/picture_image.h"

#include <algorithm>
#include <array>

#include "platform/vga_palette.h"

namespace platform::terminal {

namespace {

struct Span {
    int first;
    int end;
};

// The source pixels each target point covers along one axis: at least one.
std::vector<Span> spansOf(int length, int toLength) {
    std::vector<Span> spans(static_cast<std::size_t>(toLength));
    for (int index = 0; index < toLength; ++index) {
        // Ten pixels onto four points give 0-2, 2-5, 5-7 and 7-10, the ends exclusive, with
        // neither gap nor overlap. The product is taken as long long so that it cannot overflow an
        // int.
        int first = static_cast<int>(static_cast<long long>(index) * length / toLength);
        int end = static_cast<int>(static_cast<long long>(index + 1) * length / toLength);
        // When growing, the rounded ends can coincide: two pixels onto four points would leave
        // points 0 and 2 empty without this minimum.
        spans[static_cast<std::size_t>(index)] = {first, std::max(end, first + 1)};
    }
    return spans;
}

}  // namespace

std::vector<std::uint8_t> scalePicture(std::span<const std::uint8_t> pixels, int width, int height,
                                       int toWidth, int toHeight) {
    if (width == toWidth && height == toHeight) {
        return {pixels.begin(), pixels.end()};
    }
    std::vector<std::uint8_t> scaled(static_cast<std::size_t>(toWidth * toHeight));
    std::vector<Span> columns = spansOf(width, toWidth);
    std::vector<Span> rows = spansOf(height, toHeight);
    std::size_t to = 0;
    for (const Span& row : rows) {
        for (const Span& column : columns) {
            std::array<int, 16> counts{};
            for (int y = row.first; y < row.end; ++y) {
                const std::uint8_t* line = pixels.data() + static_cast<std::size_t>(y * width);
                for (int x = column.first; x < column.end; ++x) {
                    // The mask keeps the index within the 16 counters.
                    ++counts[line[x] & 0x0F];
                }
            }
            // Black is only the last choice; among the others the first of the commonest.
            auto commonest = std::max_element(counts.begin() + 1, counts.end());
            // Three black pixels and one of colour 7 give 7; only a wholly black block gives 0.
            scaled[to++] =
                *commonest > 0 ? static_cast<std::uint8_t>(commonest - counts.begin()) : 0;
        }
    }
    return scaled;
}

std::vector<std::uint8_t> rgbaImage(std::span<const std::uint8_t> picture,
                                    const PictureLayout& layout) {
    std::vector<std::uint8_t> image(
        static_cast<std::size_t>(layout.imageWidth * layout.imageHeight * 4));
    // The image may be larger than the picture, so these bounds keep the reads below within the
    // picture's rows.
    const int shownWidth = std::min(layout.pictureWidth, layout.imageWidth);
    const int shownHeight = std::min(layout.pictureHeight, layout.imageHeight);
    std::uint8_t* out = image.data();
    for (int y = 0; y < layout.imageHeight; ++y) {
        for (int x = 0; x < layout.imageWidth; ++x, out += 4) {
            std::uint8_t colour =
                x < shownWidth && y < shownHeight
                    ? picture[static_cast<std::size_t>(y * layout.pictureWidth + x)] & 0x0F
                    : 0;
            const Rgb& rgb = VGA_PALETTE[colour];
            out[0] = rgb.red;
            out[1] = rgb.green;
            out[2] = rgb.blue;
            out[3] = 0xFF;
        }
    }
    return image;
}

}  // namespace platform::terminal

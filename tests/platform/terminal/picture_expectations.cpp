/*
 * Turns what a terminal was sent, or shows, back into colours a test can compare. For block
 * symbols, quadrantsShown() reads the emulated terminal's cells, splits each by its symbol's mask
 * and names both cell colours through dosColourOf(). For images, decodeKitty() and decodeSixel()
 * parse the raw bytes into a SixelImage of 0xRRGGBB pixels, and dosColourNear() maps such a pixel
 * to a DOS colour with some tolerance. Nothing is kept between calls except constant lookup
 * tables.
 */
#include "picture_expectations.h"

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include <cctype>
#include <cstdlib>
#include <map>

#include "platform/vga_palette.h"

namespace terminal_test {

namespace {

// The ANSI colour each DOS colour becomes, and back.
constexpr int ANSI[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

// Which quadrants of a cell a block symbol fills: bit 0 top left, 1 top right, 2 bottom left,
// 3 bottom right. -1 for a character that is not one.
int quadrantsOf(char32_t symbol) {
    // A space is a block symbol with mask 0, a cell all in its background colour, so it must stay
    // distinct from the -1 of a letter. U+259A has mask 0x9, bits 0 and 3: top left and bottom
    // right.
    static const std::map<char32_t, int> masks = {
        {U' ', 0x0},      {U'\u2598', 0x1}, {U'\u259D', 0x2}, {U'\u2580', 0x3},
        {U'\u2596', 0x4}, {U'\u258C', 0x5}, {U'\u259E', 0x6}, {U'\u259B', 0x7},
        {U'\u2597', 0x8}, {U'\u259A', 0x9}, {U'\u2590', 0xA}, {U'\u259C', 0xB},
        {U'\u2584', 0xC}, {U'\u2599', 0xD}, {U'\u259F', 0xE}, {U'\u2588', 0xF}};
    auto found = masks.find(symbol);
    return found == masks.end() ? -1 : found->second;
}

}  // namespace

int dosColourOf(const VTermColor& colour) {
    for (int dos = 0; dos < 16; ++dos) {
        const platform::Rgb& rgb = platform::VGA_PALETTE[static_cast<std::size_t>(dos)];
        // An RGB colour has to match a palette entry exactly; an indexed one is looked up through
        // ANSI. That table swaps bits 0 and 2 of the number, so DOS 1 is ANSI 4 and DOS 4 is ANSI
        // 1, and an index above 15 matches nothing.
        if (VTERM_COLOR_IS_RGB(&colour)
                ? colour.rgb.red == rgb.red && colour.rgb.green == rgb.green &&
                      colour.rgb.blue == rgb.blue
                : colour.indexed.idx == ANSI[dos]) {
            return dos;
        }
    }
    return -1;
}

std::vector<int> quadrantsShown(const VtermTerminal& terminal, int row, int column, int rows,
                                int columns) {
    const int width = 2 * columns;
    // Filled with -1 beforehand, so a cell skipped for lacking a block symbol keeps -1 in all four
    // of its places.
    std::vector<int> quadrants(static_cast<std::size_t>(width * 2 * rows), -1);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            int mask = quadrantsOf(terminal.characterAt(row + r, column + c));
            if (mask < 0) {
                continue;
            }
            int foreground = dosColourOf(terminal.foregroundAt(row + r, column + c));
            int background = dosColourOf(terminal.backgroundAt(row + r, column + c));
            // The quadrant's low bit gives the half across and its high bit the half down.
            // Quadrant 2 of the cell at r 1, c 3 is x 6, y 3; with 80 columns that is index 3 *
            // 160 + 6 = 486.
            for (int quadrant = 0; quadrant < 4; ++quadrant) {
                int x = 2 * c + quadrant % 2;
                int y = 2 * r + quadrant / 2;
                quadrants[static_cast<std::size_t>(y * width + x)] =
                    (mask >> quadrant & 1) != 0 ? foreground : background;
            }
        }
    }
    return quadrants;
}

// Joins the payloads of all chunks before decoding, since the base64 text and the compressed
// stream run on across chunk borders.
std::optional<SixelImage> decodeKitty(std::string_view bytes) {
    std::string keys, data;
    for (std::size_t at = bytes.find("\x1b_G"); at != std::string_view::npos;) {
        const std::size_t payload = bytes.find(';', at);
        const std::size_t end = bytes.find("\x1b\\", at);
        // The order of the tests matters: these are unsigned numbers, so the payload length may be
        // computed only once the end is known to lie after the semicolon. The limit of 4096 counts
        // base64 characters, not decoded bytes.
        if (payload == std::string_view::npos || end == std::string_view::npos || end < payload ||
            end - payload - 1 > 4096) {
            return std::nullopt;
        }
        const std::string_view chunkKeys = bytes.substr(at + 3, payload - at - 3);
        keys += std::string(chunkKeys) + ",";
        data += bytes.substr(payload + 1, end - payload - 1);
        // m=1 announces another chunk; a chunk without it is the last, and later images in the
        // bytes are left alone.
        if (chunkKeys.find("m=1") == std::string_view::npos) {
            break;
        }
        at = bytes.find("\x1b_G", end);
    }
    // Finds the first "name=" in the joined keys, so the first chunk's value wins. atoi stops at
    // the comma: "s=640,v=480," gives 640 for s. A missing key gives -1.
    const auto key = [&](std::string_view name) {
        const std::size_t at = keys.find(std::string(name) + "=");
        return at == std::string::npos ? -1 : std::atoi(keys.c_str() + at + name.size() + 1);
    };
    static const std::string DIGITS =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::vector<std::uint8_t> packed;
    std::uint32_t group = 0;
    int bits = 0;
    for (char c : data) {
        if (c == '=') {
            break;
        }
        // Each digit adds six bits, and a byte is taken off the top once eight are there. "TW" is
        // 19 and 22: 12 bits, of which the upper eight give 0x4D and four wait for the next digit.
        // Bits already used stay in group, and the 0xFF mask removes them.
        group = group << 6 | static_cast<std::uint32_t>(DIGITS.find(c));
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            packed.push_back(static_cast<std::uint8_t>(group >> bits & 0xFF));
        }
    }
    SixelImage image{key("s"), key("v"), {}};
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(image.width * image.height * 4));
    if (keys.find("o=z") != std::string::npos) {
        // zlib reads the buffer's capacity from size and writes the inflated length back. Data
        // that is too long fails the call, but data that is too short succeeds, so the length is
        // compared too.
        uLongf size = rgba.size();
        if (uncompress(rgba.data(), &size, packed.data(), packed.size()) != Z_OK ||
            size != rgba.size()) {
            return std::nullopt;
        }
    } else if (packed.size() == rgba.size()) {
        rgba = packed;
    } else {
        return std::nullopt;
    }
    // Four bytes make a pixel; the fourth, alpha, is not carried over.
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        image.pixels.push_back(rgba[i] << 16 | rgba[i + 1] << 8 | rgba[i + 2]);
    }
    return image;
}

// A single position, `at`, moves through the data and is shared with the two helpers below, which
// capture it by reference. Colour, column and band persist from one command to the next.
std::optional<SixelImage> decodeSixel(std::string_view bytes) {
    std::size_t start = bytes.find("\x1bP");
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    std::size_t at = bytes.find('q', start);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    ++at;
    // Without a digit at the position this returns 0 and does not move, so an omitted number
    // counts as zero.
    auto number = [&] {
        int value = 0;
        while (at < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[at]))) {
            value = value * 10 + (bytes[at++] - '0');
        }
        return value;
    };
    auto skip = [&](char expected) {
        if (at < bytes.size() && bytes[at] == expected) {
            ++at;
        }
    };
    SixelImage image;
    std::map<int, int> palette;
    int colour = 0;
    int x = 0;
    int band = 0;
    while (at < bytes.size() && bytes[at] != '\x1b') {
        char c = bytes[at];
        if (c == '"') {  // raster attributes: aspect, aspect, width, height
            ++at;
            number();
            skip(';');
            number();
            skip(';');
            image.width = number();
            skip(';');
            image.height = number();
            // The image gets its size here. Until then width and height are 0 and the bounds test
            // below lets no pixel through.
            image.pixels.assign(static_cast<std::size_t>(image.width * image.height), -1);
        } else if (c == '#') {
            ++at;
            colour = number();
            // "#n" alone selects a colour; with a semicolon it also defines it, and the defined
            // colour stays selected.
            if (at < bytes.size() && bytes[at] == ';') {  // a definition: #n;2;r;g;b in percent
                ++at;
                number();
                int rgb = 0;
                for (int channel = 0; channel < 3; ++channel) {
                    skip(';');
                    // Percent becomes 0 to 255 rounded to nearest: 67 gives (17085 + 50) / 100 =
                    // 171, and 33 gives 84. This is why dosColourNear() allows a small difference.
                    rgb = rgb << 8 | (number() * 255 + 50) / 100;
                }
                palette[colour] = rgb;
            }
        } else if (c == '$') {
            // Back to the left edge of the same band, so that another colour can be painted over
            // the same six rows.
            x = 0;
            ++at;
        } else if (c == '-') {
            x = 0;
            ++band;
            ++at;
        } else {
            int repeat = 1;
            if (c == '!') {
                ++at;
                repeat = number();
                c = at < bytes.size() ? bytes[at] : '\0';
            }
            // Passes the data character in both cases, plain or after a repeat count. If the bytes
            // end right after the count, c is NUL and the range test below drops it.
            ++at;
            if (c < '?' || c > '~') {
                continue;
            }
            for (int times = 0; times < repeat; ++times, ++x) {
                for (int bit = 0; bit < 6; ++bit) {
                    int y = 6 * band + bit;
                    // The character less '?' holds six pixels, the lowest bit on top: 'A' is 2,
                    // the second row only, which in band 2 is y 13. Clear bits leave earlier
                    // colours in place, and rows of the last band below the image are cut off.
                    if (((c - '?') >> bit & 1) != 0 && x < image.width && y < image.height) {
                        image.pixels[static_cast<std::size_t>(y * image.width + x)] =
                            palette[colour];
                    }
                }
            }
        }
    }
    return image;
}

// Takes the first palette entry whose red, green and blue each differ by at most 3, so a channel
// of 84 still matches one of 85.
int dosColourNear(int rgb) {
    for (int dos = 0; dos < 16; ++dos) {
        const platform::Rgb& vga = platform::VGA_PALETTE[static_cast<std::size_t>(dos)];
        if (std::abs((rgb >> 16) - vga.red) <= 3 && std::abs((rgb >> 8 & 0xFF) - vga.green) <= 3 &&
            std::abs((rgb & 0xFF) - vga.blue) <= 3) {
            return dos;
        }
    }
    return -1;
}

}  // namespace terminal_test

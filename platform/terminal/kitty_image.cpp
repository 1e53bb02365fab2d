/*
 * Appends an RGBA image to the caller's string as kitty graphics escape sequences. The pixels pass
 * through zlib and base64 and are then cut into chunks, the first of which carries the size and
 * placement. If compression fails, the raw pixels take the same path without the o=z key.
 */
#include "platform/terminal/kitty_image.h"

#include <zlib.h>

#include <vector>

namespace platform::terminal {
namespace {

constexpr std::size_t CHUNK_BYTES = 4096;  // of base64, the most the protocol takes at once

// A short last group is filled with zero bits and padded with '='. The single byte 0xFF gives
// digits 63 and 48, so "/w==".
std::string base64(std::span<const std::uint8_t> bytes) {
    static constexpr char DIGITS[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        const std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16 |
                                    (left > 1 ? static_cast<std::uint32_t>(bytes[i + 1]) << 8 : 0) |
                                    (left > 2 ? bytes[i + 2] : 0);
        text += DIGITS[group >> 18 & 63];
        text += DIGITS[group >> 12 & 63];
        text += left > 1 ? DIGITS[group >> 6 & 63] : '=';
        text += left > 2 ? DIGITS[group & 63] : '=';
    }
    return text;
}

// An empty result means failure, since even empty input deflates to a header and checksum.
std::vector<std::uint8_t> deflated(std::span<const std::uint8_t> bytes) {
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<std::uint8_t> out(size);
    if (compress2(out.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()),
                  Z_BEST_SPEED) != Z_OK) {
        return {};
    }
    out.resize(size);
    return out;
}

}  // namespace

void appendKittyImage(std::span<const std::uint8_t> rgba, const PictureLayout& layout,
                      std::string& out) {
    const std::vector<std::uint8_t> packed = deflated(rgba);
    const bool compressed = !packed.empty();
    const std::string data = base64(compressed ? std::span<const std::uint8_t>(packed) : rgba);
    std::string keys = "a=T,f=32,s=" + std::to_string(layout.imageWidth) +
                       ",v=" + std::to_string(layout.imageHeight) +
                       ",c=" + std::to_string(layout.columns) +
                       ",r=" + std::to_string(layout.rows) + (compressed ? ",o=z" : "") + ",q=2,";
    // The test for 0 sends one sequence even for empty data. 5000 digits go out as 4096 with m=1,
    // then 904 with m=0; 4096 is a multiple of four, so no base64 group is split.
    for (std::size_t at = 0; at < data.size() || at == 0; at += CHUNK_BYTES) {
        const bool last = at + CHUNK_BYTES >= data.size();
        out += "\x1b_G";
        out += keys;
        out += last ? "m=0;" : "m=1;";
        out.append(data, at, CHUNK_BYTES);
        out += "\x1b\\";
        keys = "q=2,";  // the chunks after the first carry only m and q
    }
}

}  // namespace platform::terminal

/*
 * Parses a WAV file held whole in memory. readWav checks the RIFF header, then walks the chunks up
 * to the data chunk, which must follow an accepted format chunk and end the file. littleEndian
 * decodes the number fields and samples without checking bounds, so readWav compares sizes before
 * it calls it.
 */
#include "wav_reader.h"

#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace testing_support {
namespace {

// Goes from the highest byte down: the bytes 44 AC give 0xAC, then 0xAC44 = 44100. The cast to
// unsigned char keeps bytes from 0x80 up from being sign-extended.
std::uint32_t littleEndian(std::string_view bytes, std::size_t at, int byteCount) {
    std::uint32_t value = 0;
    for (int i = byteCount - 1; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

}  // namespace

std::optional<WavSound> readWav(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    const std::string_view text(bytes);
    // The length test comes first because substr throws when it starts past the end. The size
    // field leaves out itself and the four bytes before it, hence the 8.
    if (text.size() < 12 || text.substr(0, 4) != "RIFF" || text.substr(8, 4) != "WAVE" ||
        littleEndian(text, 4, 4) != text.size() - 8) {
        return std::nullopt;
    }
    std::optional<WavSound> sound;
    bool formatSeen = false;
    for (std::size_t at = 12; at + 8 <= text.size();) {
        const std::string_view id = text.substr(at, 4);
        const std::size_t size = littleEndian(text, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > text.size()) {
            return std::nullopt;
        }
        if (id == "fmt " && size >= 16) {
            const std::uint32_t rate = littleEndian(text, body + 4, 4);
            // Accepts PCM, one channel, two bytes a frame and 16 bits a sample; at 44100 Hz the
            // byte rate must be 88200.
            formatSeen = littleEndian(text, body, 2) == 1 && littleEndian(text, body + 2, 2) == 1 &&
                         littleEndian(text, body + 8, 4) == rate * 2 &&
                         littleEndian(text, body + 12, 2) == 2 &&
                         littleEndian(text, body + 14, 2) == 16;
            sound.emplace().sampleRateHz = static_cast<int>(rate);
        } else if (id == "data" && formatSeen && size % 2 == 0) {
            for (std::size_t i = 0; i < size; i += 2) {
                sound->samples.push_back(
                    static_cast<std::int16_t>(littleEndian(text, body + i, 2)));
            }
            return body + size == text.size() ? sound : std::nullopt;
        }
        // Chunks start at even offsets, so an odd body is followed by a pad byte: a body of 5
        // moves on by 8 + 5 + 1 = 14.
        at = body + size + size % 2;
    }
    return std::nullopt;
}

}  // namespace testing_support

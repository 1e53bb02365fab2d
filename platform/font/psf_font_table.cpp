// Build tool: turns an 8 x 16 PSF1 console font with a Unicode table into the C++ table of the
// 256 code page 866 glyphs. Usage: psf_font_table FONT.psf.gz NOTICE.txt OUT.cpp
// Every byte is looked up by the character it shows (CP866_GLYPHS); a byte the font lacks
// stops the build, since no glyph is ever drawn by hand.
#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp866.h"

namespace {

constexpr int GLYPH_HEIGHT = 16;
constexpr unsigned char PSF1_MAGIC[2] = {0x36, 0x04};
constexpr unsigned PSF1_MODE512 = 0x01;
constexpr unsigned PSF1_MODEHASTAB = 0x02;
constexpr char16_t PSF1_SEPARATOR = 0xFFFF;       // ends the code points of one glyph
constexpr char16_t PSF1_START_SEQUENCE = 0xFFFE;  // combining sequences follow until the end

// The font has the DOS pointers of bytes 0x10 and 0x11 under the code points of the triangles.
const std::map<char32_t, char32_t> SAME_GLYPH = {{U'\u25BA', U'\u25B6'}, {U'\u25C4', U'\u25C0'}};

struct Font {
    std::vector<std::array<std::uint8_t, GLYPH_HEIGHT>> glyphs;
    std::map<char32_t, std::size_t> glyphOf;  // the first glyph that shows the code point
};

std::optional<std::vector<std::uint8_t>> readGzip(const char* path) {
    gzFile file = gzopen(path, "rb");
    if (file == nullptr) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    std::array<std::uint8_t, 4096> chunk{};
    int got = 0;
    while ((got = gzread(file, chunk.data(), static_cast<unsigned>(chunk.size()))) > 0) {
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + got);
    }
    bool failed = got < 0;
    gzclose(file);
    if (failed) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<Font> parsePsf1(const std::vector<std::uint8_t>& bytes, std::string& error) {
    if (bytes.size() < 4 || bytes[0] != PSF1_MAGIC[0] || bytes[1] != PSF1_MAGIC[1]) {
        error = "not a PSF1 font";
        return std::nullopt;
    }
    unsigned mode = bytes[2];
    if (bytes[3] != GLYPH_HEIGHT || (mode & PSF1_MODEHASTAB) == 0) {
        error = "the font must be 8 x 16 with a Unicode table";
        return std::nullopt;
    }
    std::size_t count = (mode & PSF1_MODE512) != 0 ? 512 : 256;
    std::size_t tableStart = 4 + count * GLYPH_HEIGHT;
    if (bytes.size() < tableStart) {
        error = "the font is cut short";
        return std::nullopt;
    }
    Font font;
    font.glyphs.resize(count);
    for (std::size_t glyph = 0; glyph < count; ++glyph) {
        for (int row = 0; row < GLYPH_HEIGHT; ++row) {
            font.glyphs[glyph][static_cast<std::size_t>(row)] =
                bytes[4 + glyph * GLYPH_HEIGHT + static_cast<std::size_t>(row)];
        }
    }
    std::size_t glyph = 0;
    bool inSequences = false;
    for (std::size_t at = tableStart; at + 1 < bytes.size() && glyph < count; at += 2) {
        auto value = static_cast<char16_t>(bytes[at] | (bytes[at + 1] << 8));
        if (value == PSF1_SEPARATOR) {
            ++glyph;
            inSequences = false;
        } else if (value == PSF1_START_SEQUENCE) {
            inSequences = true;
        } else if (!inSequences) {
            font.glyphOf.emplace(value, glyph);
        }
    }
    return font;
}

std::optional<std::string> readText(const char* path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string tableSource(const Font& font, const std::string& notice, std::string& error) {
    std::ostringstream out;
    out << "// Generated at build time by platform/font/psf_font_table.cpp; do not edit.\n";
    std::istringstream lines(notice);
    for (std::string line; std::getline(lines, line);) {
        out << (line.empty() ? "//" : "// " + line) << '\n';
    }
    out << "#include \"platform/font_8x16.h\"\n\nnamespace platform {\n\n"
        << "const std::array<Glyph, 256> FONT_8X16 = {{\n";
    for (std::size_t byte = 0; byte < platform::CP866_GLYPHS.size(); ++byte) {
        char32_t shown = platform::CP866_GLYPHS[byte];
        if (auto same = SAME_GLYPH.find(shown); same != SAME_GLYPH.end()) {
            shown = same->second;
        }
        auto found = font.glyphOf.find(shown);
        if (found == font.glyphOf.end()) {
            char message[64];
            std::snprintf(message, sizeof message, "no glyph for byte 0x%02zX (U+%04X)", byte,
                          static_cast<unsigned>(shown));
            error = message;
            return {};
        }
        out << "    {{";
        for (std::uint8_t row : font.glyphs[found->second]) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%02X,", row);
            out << hex;
        }
        char comment[32];
        std::snprintf(comment, sizeof comment, "}},  // %02zX\n", byte);
        out << comment;
    }
    out << "}};\n\n}  // namespace platform\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: psf_font_table FONT.psf.gz NOTICE.txt OUT.cpp\n";
        return 2;
    }
    auto bytes = readGzip(argv[1]);
    auto notice = readText(argv[2]);
    if (!bytes || !notice) {
        std::cerr << "psf_font_table: cannot read " << (bytes ? argv[2] : argv[1]) << '\n';
        return 1;
    }
    std::string error;
    auto font = parsePsf1(*bytes, error);
    std::string source = font ? tableSource(*font, *notice, error) : std::string();
    if (!error.empty()) {
        std::cerr << "psf_font_table: " << argv[1] << ": " << error << '\n';
        return 1;
    }
    std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
    out << source;
    out.close();
    if (!out) {
        std::cerr << "psf_font_table: cannot write " << argv[3] << '\n';
        return 1;
    }
    return 0;
}

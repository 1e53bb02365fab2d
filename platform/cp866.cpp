/*
 * Converts text between code page 866 and UTF-8, with CP866_GLYPHS serving both directions. One
 * way, each byte is looked up and its glyph encoded; the other way, a Utf8Decoder gathers bytes
 * into characters that are then searched for in the table, and the first failure gives up the
 * whole text.
 */
#include "platform/cp866.h"

namespace platform {

void appendUtf8(std::string& out, char32_t character) {
    if (character < 0x80) {
        out += static_cast<char>(character);
    } else if (character < 0x800) {
        // For example U+0416 gives 0xC0 | 0x10 and 0x80 | 0x16, the bytes D0 96.
        out += static_cast<char>(0xC0 | (character >> 6));
        out += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        out += static_cast<char>(0xE0 | (character >> 12));
        out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (character >> 18));
        out += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (character & 0x3F));
    }
}

std::string cp866ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (char byte : text) {
        // The cast keeps bytes from 0x80 up from becoming negative indexes. A zero byte becomes a
        // blank, so it comes back from utf8ToCp866 as 0x20.
        appendUtf8(out, CP866_GLYPHS[static_cast<unsigned char>(byte)]);
    }
    return out;
}

std::optional<std::string> utf8ToCp866(std::string_view text) {
    std::string out;
    Utf8Decoder decoder;
    for (char byte : text) {
        switch (decoder.add(static_cast<unsigned char>(byte))) {
            case Utf8Decoder::Status::Incomplete:
                break;
            case Utf8Decoder::Status::Invalid:
                return std::nullopt;
            case Utf8Decoder::Status::Complete: {
                auto mapped = unicodeToCp866(decoder.character());
                if (!mapped) {
                    return std::nullopt;
                }
                out += static_cast<char>(*mapped);
                break;
            }
        }
    }
    // A zero byte is a whole character between characters but Invalid while continuation bytes are
    // owed, so it probes for a cut-off end; it is not added to the output.
    if (decoder.add(0) != Utf8Decoder::Status::Complete) {
        return std::nullopt;  // the text ended inside a character
    }
    return out;
}

Utf8Decoder::Status Utf8Decoder::add(unsigned char byte) {
    if (remaining_ > 0) {
        if ((byte & 0xC0) != 0x80) {
            // The offending byte is used up, and the next one is read as the start of a new
            // character.
            remaining_ = 0;
            return Status::Invalid;
        }
        character_ = (character_ << 6) | (byte & 0x3F);
        return --remaining_ == 0 ? Status::Complete : Status::Incomplete;
    }
    if (byte < 0x80) {
        character_ = byte;
        return Status::Complete;
    }
    if ((byte & 0xE0) == 0xC0) {
        character_ = byte & 0x1F;
        remaining_ = 1;
    } else if ((byte & 0xF0) == 0xE0) {
        character_ = byte & 0x0F;
        remaining_ = 2;
    } else if ((byte & 0xF8) == 0xF0) {
        character_ = byte & 0x07;
        remaining_ = 3;
    } else {
        return Status::Invalid;
    }
    return Status::Incomplete;
}

}  // namespace platform

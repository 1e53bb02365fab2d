/*
 * Prepares the text that commands exchange with the user, in both directions. On the way out,
 * commandFailure passes through commandNote, which escapes the text, so callers hand over raw
 * names and lines and must not escape them first. On the way in, option words become a co-ordinate
 * system or a code page 866 name, and an empty result means the value was refused.
 */
#include "app/command_text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>

#include "platform/cp866.h"

namespace app {

int commandFailure(std::string_view command, std::string_view text, int status) {
    commandNote(command, text);
    return status;
}

void commandNote(std::string_view command, std::string_view text) {
    std::cerr << "jr4lab " << command << ": " << escapedControls(text) << '\n';
}

std::string escapedControls(std::string_view utf8) {
    std::string shown;
    shown.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        const auto byte = static_cast<unsigned char>(c);
        const auto next = i + 1 < utf8.size() ? static_cast<unsigned char>(utf8[i + 1]) : 0;
        if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
            // U+0080 to U+009F, the terminals' 8-bit controls (U+009B starts a sequence).
            std::array<char, 8> code{};
            std::snprintf(code.data(), code.size(), "\\u%04x", next);
            shown += code.data();
            // Skips the pair's second byte; alone, 0x9B would pass the test below and reach the
            // terminal.
            ++i;
        } else if (byte >= 0x20 && byte != 0x7F) {
            // Bytes from 0x80 up pass unchanged, which keeps multi-byte UTF-8 letters whole.
            shown += c;
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c == '\n') {
            shown += "\\n";
        } else if (c == '\r') {
            shown += "\\r";
        } else {
            std::array<char, 8> code{};
            std::snprintf(code.data(), code.size(), "\\x%02x", byte);
            shown += code.data();
        }
    }
    return shown;
}

std::string counted(std::size_t count, std::string_view thing) {
    return std::to_string(count) + " " + std::string(thing) + (count == 1 ? "" : "s");
}

std::optional<specimens::CoordinateSystem> coordinatesOption(
    const std::optional<std::string>& value) {
    return value ? sites::coordinateSystemNamed(*value)
                 : std::optional(specimens::CoordinateSystem::Stratigraphic);
}

std::optional<std::string> componentOption(const std::optional<std::string>& value) {
    if (!value) {
        return std::string(sites::DEFAULT_COMPONENT);
    }
    auto component = platform::utf8ToCp866(*value);
    // Without the cast, a signed char would make bytes from 0x80 up negative, and Cyrillic names
    // would be refused.
    const auto unusable = [](char c) { return static_cast<unsigned char>(c) < 0x20; };
    if (!component || component->empty() ||
        std::any_of(component->begin(), component->end(), unusable)) {
        return std::nullopt;
    }
    return component;
}

// Repeats componentOption's tests in order and reaches the last sentence by elimination, so a new
// reason for refusal there needs its own branch here.
std::string componentRefusal(const std::optional<std::string>& value) {
    const std::string_view lead = "--component names a component";
    if (!value || value->empty()) {
        return std::string(lead) + ", not an empty name";
    }
    if (!platform::utf8ToCp866(*value)) {
        return std::string(lead) + ": '" + escapedControls(*value) +
               "' holds a character outside code page 866";
    }
    return std::string(lead) + ": '" + escapedControls(*value) + "' holds a control character";
}

std::string fixed(double value, int decimals) {
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, value);
    std::string text = buffer.data();
    // A value that rounds to zero is zero to the reader: no minus before it.
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, 1);
    }
    return text;
}

}  // namespace app

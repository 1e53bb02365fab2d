/*
 * Helpers for commands: one reports a failure, two turn optional arguments into settings with
 * defaults, and one formats numbers.
 */
#include "app/command_text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>

#include "platform/cp866.h"

namespace app {

// Hands the status back, so a caller can report and return in one statement.
int commandFailure(std::string_view command, std::string_view text, int status) {
    std::cerr << "jr4lab " << command << ": " << text << '\n';
    return status;
}

std::optional<specimens::CoordinateSystem> coordinatesOption(
    const std::optional<std::string>& value) {
    return value ? specimens::coordinateSystemNamed(*value)
                 : std::optional(specimens::CoordinateSystem::Stratigraphic);
}

std::optional<std::string> componentOption(const std::optional<std::string>& value) {
    if (!value) {
        return std::string(specimens::DEFAULT_COMPONENT);
    }
    auto component = platform::utf8ToCp866(*value);
    // Without the cast, bytes from 0x80 up, where CP866 has its Cyrillic letters, would be
    // negative with a signed char and count as control characters.
    const auto unusable = [](char c) { return static_cast<unsigned char>(c) < 0x20; };
    if (!component || component->empty() ||
        std::any_of(component->begin(), component->end(), unusable)) {
        return std::nullopt;
    }
    return component;
}

std::string fixed(double value, int decimals) {
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, value);
    return buffer.data();
}

}  // namespace app

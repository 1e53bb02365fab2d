/*
 * Finds a fit's site: the first usable `site` column wins, and otherwise the specimen's name is
 * cut after its last non-letter.
 */
#include "sites/site_name.h"

#include <algorithm>
#include <cctype>

#include "platform/cp866.h"

namespace sites {
namespace {

// A Latin letter, or a Cyrillic one of code page 866 (0x80 to 0xAF, 0xE0 to 0xF7).
bool isLetter(unsigned char byte) {
    // `std::isalpha` needs an unsigned char value; a negative char would be undefined behaviour.
    return std::isalpha(byte) != 0 || (byte >= 0x80 && byte <= 0xAF) ||
           (byte >= 0xE0 && byte <= 0xF7);
}

}  // namespace

std::string_view siteOfSpecimen(std::string_view cp866Name) {
    std::size_t end = cp866Name.size();
    // Only the trailing run goes: "12A3b" becomes "12A3".
    while (end > 0 && isLetter(static_cast<unsigned char>(cp866Name[end - 1]))) {
        --end;
    }
    return end == 0 ? cp866Name : cp866Name.substr(0, end);
}

std::optional<std::string> siteColumnText(std::string_view utf8) {
    const std::size_t first = utf8.find_first_not_of(' ');
    const std::size_t last = utf8.find_last_not_of(' ');
    // A blank value must not reach `substr`, which throws at npos; it becomes empty text, not a
    // refusal.
    auto text = platform::utf8ToCp866(first == std::string_view::npos
                                          ? std::string_view()
                                          : utf8.substr(first, last - first + 1));
    // Without the cast, a signed char would make Cyrillic bytes negative and have them rejected as
    // control characters.
    if (!text || std::any_of(text->begin(), text->end(),
                             [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
        return std::nullopt;
    }
    return text;
}

std::string siteOf(const Interpretation& record) {
    for (const auto& [name, value] : record.otherColumns) {
        if (name == SITE_COLUMN) {
            // An empty or unconvertible value does not end the search.
            if (auto site = siteColumnText(value); site && !site->empty()) {
                return *site;
            }
        }
    }
    return std::string(siteOfSpecimen(record.specimen));
}

}  // namespace sites

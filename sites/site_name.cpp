#include "sites/site_name.h"

#include <cctype>

namespace sites {
namespace {

// A Latin letter, or a Cyrillic one of code page 866 (0x80 to 0xAF, 0xE0 to 0xF7).
bool isLetter(unsigned char byte) {
    return std::isalpha(byte) != 0 || (byte >= 0x80 && byte <= 0xAF) ||
           (byte >= 0xE0 && byte <= 0xF7);
}

}  // namespace

std::string_view siteOfSpecimen(std::string_view cp866Name) {
    std::size_t end = cp866Name.size();
    while (end > 0 && isLetter(static_cast<unsigned char>(cp866Name[end - 1]))) {
        --end;
    }
    return end == 0 ? cp866Name : cp866Name.substr(0, end);
}

}  // namespace sites

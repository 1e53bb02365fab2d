/*
 * Holds two tests of a name: a strict one for a number that is about to name new files, and a
 * looser one for names already found on disk. Both refuse control characters and empty names.
 */
#include "specimens/specimen_name.h"

#include <algorithm>
#include <array>

#include "platform/dos_names.h"

namespace specimens {
namespace {

constexpr std::string_view REFUSED_IN_DOS_NAMES = " .\"*+,/:;<=>?[\\]|";

bool isControl(char c) {
    // Where char is signed, code page 866 letters are negative and would pass for control
    // characters below 0x20.
    auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

bool isDeviceName(std::string_view name) {
    static constexpr std::array<std::string_view, 5> DEVICES = {"CON", "PRN", "AUX", "NUL",
                                                                "CLOCK$"};
    std::string upper = platform::upperAscii(name);
    if (std::find(DEVICES.begin(), DEVICES.end(), upper) != DEVICES.end()) {
        return true;
    }
    // COM1 and LPT9 match; COM0 and COM10 do not.
    return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) &&
           upper[3] >= '1' && upper[3] <= '9';
}

}  // namespace

bool isPlainFileName(std::string_view name) {
    return !name.empty() && std::none_of(name.begin(), name.end(), isControl) &&
           name.find_first_of(REFUSED_IN_DOS_NAMES) == std::string_view::npos &&
           !isDeviceName(name);
}

bool isListableName(std::string_view name) {
    return !name.empty() && std::none_of(name.begin(), name.end(), isControl) &&
           name.find_first_of("\\/") == std::string_view::npos;
}

}  // namespace specimens

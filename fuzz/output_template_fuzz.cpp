// The bytes are a template, a zero byte, then the values, each a tag byte and its bytes: tag
// 0 a 16-bit integer (2 bytes), 1 a float (4), 2 a double (8), 3 a text (a length byte, then
// the text); the tag is taken modulo 4.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "shell/output_template.h"

namespace {

// Copies the next bytes into the value as they lie in memory and moves the view past them. When
// too few are left it changes neither the view nor the value. memcpy is used because the bytes
// need not be aligned for T.
template <class T>
bool take(std::string_view& bytes, T& value) {
    if (bytes.size() < sizeof(T)) {
        return false;
    }
    std::memcpy(&value, bytes.data(), sizeof(T));
    bytes.remove_prefix(sizeof(T));
    return true;
}

// Reads values until the bytes run out. A value cut short ends the list and the complete ones
// before it are kept, so no input is refused.
std::vector<shell::TemplateValue> valuesFrom(std::string_view bytes) {
    std::vector<shell::TemplateValue> values;
    std::uint8_t tag = 0;
    while (take(bytes, tag)) {
        std::int16_t integer = 0;
        float single = 0;
        double number = 0;
        std::uint8_t length = 0;
        switch (tag % 4) {
            case 0:
                if (!take(bytes, integer)) {
                    return values;
                }
                values.emplace_back(integer);
                break;
            case 1:
                if (!take(bytes, single)) {
                    return values;
                }
                values.emplace_back(single);
                break;
            case 2:
                if (!take(bytes, number)) {
                    return values;
                }
                values.emplace_back(number);
                break;
            default:
                // The length byte is already taken off when the rest is measured against it. Tag
                // 3, length 2, then "ab" gives the text "ab"; length 0 gives an empty text.
                if (!take(bytes, length) || bytes.size() < length) {
                    return values;
                }
                values.emplace_back(bytes.substr(0, length));
                bytes.remove_prefix(length);
                break;
        }
    }
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t end = bytes.find('\0');
    const std::string_view pattern = bytes.substr(0, end);
    // Without a zero byte the whole input is the template. This case must be kept apart, since
    // npos + 1 wraps to 0 and the template would be read a second time as values.
    const std::vector<shell::TemplateValue> values = end == std::string_view::npos
                                                         ? std::vector<shell::TemplateValue>{}
                                                         : valuesFrom(bytes.substr(end + 1));
    shell::formatWithTemplate(pattern, values);
    return 0;
}

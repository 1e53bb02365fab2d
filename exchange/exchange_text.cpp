/*
 * Turns stored numbers and code page 866 text into the forms that exports write. Every number goes
 * through one shortest-form writer, where the argument's type, float or double, decides how many
 * digits come out. Stored single-precision values take the same path back: written as their
 * shortest decimal, then read as a double. Text is converted byte by byte, and CSV quoting is a
 * separate step that takes text already in UTF-8. Nothing is kept between calls.
 */
#include "exchange/exchange_text.h"

#include <array>
#include <charconv>

#include "exchange/stored_decimal.h"
#include "platform/cp866.h"
#include "shell/short_decimal.h"

namespace exchange {
namespace {

// T sets the precision: the float 0.1 gives "0.1", but the same float widened to double first
// would give 0.10000000149011612. Callers must therefore choose the type before calling.
template <class T>
void appendShortest(std::string& out, T value) {
    std::array<char, 64> text{};
    auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
    out.append(error == std::errc{} ? std::string_view(text.data(), end) : "NaN");
}

template <class T>
std::string shortest(T value) {
    std::string text;
    appendShortest(text, value);
    return text;
}

// The Russian letters of code page 866 (0x80 to 0xAF, then 0xE0 to 0xEF) in ASCII.
constexpr std::array<std::string_view, 32> UPPER = {
    "A", "B", "V", "G", "D", "E",  "ZH", "Z",  "I",  "Y",    "K",  "L", "M", "N", "O",  "P",
    "R", "S", "T", "U", "F", "KH", "TS", "CH", "SH", "SHCH", "\"", "Y", "'", "E", "YU", "YA"};
constexpr std::array<std::string_view, 32> LOWER = {
    "a", "b", "v", "g", "d", "e",  "zh", "z",  "i",  "y",    "k",  "l", "m", "n", "o",  "p",
    "r", "s", "t", "u", "f", "kh", "ts", "ch", "sh", "shch", "\"", "y", "'", "e", "yu", "ya"};

// Takes bytes from 0x80 up; the caller handles ASCII. Lower-case letters lie in two separate
// ranges, so the second resumes at index 16: 0xE6 gives LOWER[22], "ts".
std::string_view asciiOf(unsigned char byte) {
    static constexpr std::array<std::string_view, 8> EXTRA = {"YO", "yo", "E", "e",
                                                              "I",  "i",  "U", "u"};
    if (byte >= 0x80 && byte <= 0x9F) {
        return UPPER[byte - 0x80];
    }
    if (byte >= 0xA0 && byte <= 0xAF) {
        return LOWER[byte - 0xA0];
    }
    if (byte >= 0xE0 && byte <= 0xEF) {
        return LOWER[byte - 0xE0 + 16];
    }
    if (byte >= 0xF0 && byte <= 0xF7) {
        return EXTRA[byte - 0xF0];
    }
    if (byte == 0xF8) {
        return "deg";
    }
    return byte == 0xFF ? " " : "?";  // 0xFF is the no-break space
}

}  // namespace

std::string exactNumber(double value) {
    return shortest(value);
}

std::string exactNumber(float value) {
    return shortest(value);
}

std::string derivedNumber(double value) {
    // Narrowing comes before formatting, so the digits are the shortest for a float and double
    // rounding noise drops out.
    return shortest(static_cast<float>(value));
}

void appendExactNumber(std::string& out, double value) {
    appendShortest(out, value);
}

void appendDerivedNumber(std::string& out, double value) {
    appendShortest(out, static_cast<float>(value));
}

// Tries the quick conversion first, then parses the shortest text, and leaves to from_chars
// whatever neither of them takes.
double storedValue(float value) {
    if (const auto quick = quickStoredDecimal(value)) {
        return *quick;
    }
    const std::string text = shortest(value);
    if (const auto decimal = shell::shortDecimalValue(text)) {
        return *decimal;
    }
    double decimal = value;  // infinity or NaN
    std::from_chars(text.data(), text.data() + text.size(), decimal);
    return decimal;
}

analysis::Vec3 storedMoment(const specimens::MeasurementLine& line) {
    return {storedValue(line.Xc), storedValue(line.Yc), storedValue(line.Zc)};
}

std::string utf8Text(std::string_view cp866) {
    std::string out;
    out.reserve(cp866.size());
    for (char byte : cp866) {
        // Plain char may be signed, and a byte from 0x80 up would then be a negative index into
        // the glyph table.
        const auto code = static_cast<unsigned char>(byte);
        // Control bytes stay what they are in a text file; the screen shows them as glyphs.
        platform::appendUtf8(out, code < 0x80 ? char32_t{code} : platform::CP866_GLYPHS[code]);
    }
    return out;
}

std::string asciiText(std::string_view cp866) {
    std::string out;
    out.reserve(cp866.size());
    for (char byte : cp866) {
        const auto code = static_cast<unsigned char>(byte);
        if (code == '\t') {
            out += ' ';
        } else if (code >= 0x20 && code < 0x7F) {
            out += byte;
        } else {
            out += asciiOf(code);
        }
    }
    return out;
}

std::string csvField(std::string_view utf8) {
    // The apostrophe goes in before the quoting test, so a field can get both: =A,1 becomes
    // "'=A,1". A negative number passed here would gain an apostrophe too.
    std::string led =
        !utf8.empty() && std::string_view("=+-@\t\r").find(utf8[0]) != std::string_view::npos
            ? "'" + std::string(utf8)
            : std::string(utf8);
    if (led.find_first_of(",\"\r\n") == std::string::npos) {
        return led;
    }
    std::string quoted = "\"";
    for (char c : led) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

// The result is a view into the caller's text and lives no longer than it. An empty or all-blank
// label gives an empty view.
std::string_view trimmedLabel(std::string_view label) {
    const std::size_t end = label.find_last_not_of(' ');
    const std::size_t start = label.find_first_not_of(' ');
    return end == std::string_view::npos ? std::string_view{}
                                         : label.substr(start, end - start + 1);
}

bool isAnhysteretic(std::string_view label) {
    return trimmedLabel(label) == "ARN";
}

}  // namespace exchange

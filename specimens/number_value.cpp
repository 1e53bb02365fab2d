#include "specimens/number_value.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "shell/exact_powers_of_ten.h"
#include "shell/short_decimal.h"

namespace specimens {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
unsigned digitAt(std::string_view text, std::size_t at) {
    return static_cast<unsigned>(static_cast<unsigned char>(text[at])) - '0';
}

// Reads the text character by character with its blanks left out.
class BlankSkipper {
  public:
    explicit BlankSkipper(std::string_view text) : text_(text) { skip(); }
    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    bool atEnd() const { return at_ == text_.size(); }
    void take() {
        ++at_;
        skip();
    }

  private:
    void skip() {
        while (at_ < text_.size() && isBlank(text_[at_])) {
            ++at_;
        }
    }
    std::string_view text_;
    std::size_t at_ = 0;
};

// Appends the digits at the reader and tells whether there was one.
bool takeDigits(BlankSkipper& reader, std::string& out) {
    bool any = false;
    while (isDigit(reader.peek())) {
        out += reader.peek();
        reader.take();
        any = true;
    }
    return any;
}

// The number at the start of the text, as from_chars takes it ("" when there is none); the
// reader is left after it.
std::string leadingNumber(BlankSkipper& reader) {
    std::string number;
    if (reader.peek() == '+' || reader.peek() == '-') {
        if (reader.peek() == '-') {
            number += '-';
        }
        reader.take();
    }
    bool digits = takeDigits(reader, number);
    if (reader.peek() == '.') {
        number += '.';
        reader.take();
        digits = takeDigits(reader, number) || digits;
    }
    if (!digits) {
        return {};
    }
    const char mark = reader.peek();
    if (mark == 'E' || mark == 'e' || mark == 'D' || mark == 'd') {
        reader.take();
        std::string exponent = "e";
        if (reader.peek() == '+' || reader.peek() == '-') {
            exponent += reader.peek();
            reader.take();
        }
        if (takeDigits(reader, exponent)) {
            number += exponent;
        }
    }
    return number;
}

// The value of a text that is one plain number between blanks ("-3.40E-06", as the program
// writes its fields), read at once; nothing for any other text, which the reader above
// takes apart (blanks inside, "D" or "+" marks, a number cut short, trailing text).
std::optional<double> plainNumber(std::string_view text) {
    // Blanks skipped by hand: find_first_not_of looks each character up in the set of blanks.
    std::size_t first = 0;
    while (first < text.size() && isBlank(text[first])) {
        ++first;
    }
    if (first == text.size()) {
        return std::nullopt;
    }
    std::size_t last = text.size() - 1;
    while (isBlank(text[last])) {
        --last;
    }
    const std::string_view number = text.substr(first, last - first + 1);
    const char lead = number[0] == '-' && number.size() > 1 ? number[1] : number[0];
    if (!isDigit(lead) && lead != '.') {
        return std::nullopt;  // from_chars would take "inf" and "nan", which are no numbers here
    }
    if (!isDigit(number.back())) {
        return std::nullopt;
    }
    if (const auto value = shell::shortDecimalValue(number)) {
        return value;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc{} || end != number.data() + number.size()) {
        return std::nullopt;
    }
    return value;
}

// "##.##^^^^": a blank or a minus, a digit, the point, two digits, "E", the exponent's sign and
// two digits; its three digits and its power of ten are exact doubles, so that one operation
// rounds the value as shortDecimalValue rounds it.
std::optional<double> scientificFieldValue(std::string_view field) {
    const unsigned lead = digitAt(field, 1), tenths = digitAt(field, 3),
                   hundredths = digitAt(field, 4), tens = digitAt(field, 7),
                   units = digitAt(field, 8);
    const bool digits = lead < 10 && tenths < 10 && hundredths < 10 && tens < 10 && units < 10;
    const bool marks = (field[0] == ' ' || field[0] == '-') && field[2] == '.' && field[5] == 'E' &&
                       (field[6] == '+' || field[6] == '-');
    if (!(digits && marks)) {
        return std::nullopt;
    }
    const int written = static_cast<int>(tens * 10 + units);
    const int exponent = (field[6] == '-' ? -written : written) - 2;
    const int most = static_cast<int>(shell::EXACT_POWERS_OF_TEN.size()) - 1;
    if (exponent < -most || exponent > most) {
        return std::nullopt;
    }
    const auto mantissa = static_cast<double>(lead * 100 + tenths * 10 + hundredths);
    const double value = exponent < 0 ? mantissa / shell::EXACT_POWERS_OF_TEN[-exponent]
                                      : mantissa * shell::EXACT_POWERS_OF_TEN[exponent];
    return field[0] == '-' ? -value : value;
}

// Blanks, an optional minus, digits, the point and one digit: its tenths over ten.
std::optional<double> tenthsFieldValue(std::string_view field) {
    constexpr std::size_t MOST_WIDTH = 8;
    const std::size_t width = field.size();
    if (width < 3 || width > MOST_WIDTH || field[width - 2] != '.' ||
        digitAt(field, width - 1) >= 10) {
        return std::nullopt;
    }
    std::uint32_t tenths = digitAt(field, width - 1);
    std::uint32_t scale = 10;
    std::size_t at = width - 2;
    for (; at > 0 && digitAt(field, at - 1) < 10; --at) {
        tenths += digitAt(field, at - 1) * scale;
        scale *= 10;
    }
    if (scale == 10) {
        return std::nullopt;
    }
    const bool negative = at > 0 && field[at - 1] == '-';
    at -= negative ? 1 : 0;
    for (; at > 0; --at) {
        if (field[at - 1] != ' ') {
            return std::nullopt;
        }
    }
    const double value = static_cast<double>(tenths) / 10;
    return negative ? -value : value;
}

}  // namespace

double numberValue(std::string_view text) {
    if (const auto plain = plainNumber(text)) {
        return *plain;
    }
    BlankSkipper reader(text);
    const std::string number = leadingNumber(reader);
    double value = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    return error == std::errc{} ? value : 0;
}

float singleValue(std::string_view text) {
    double value = numberValue(text);
    return std::fabs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : 0;
}

bool holdsOneNumber(std::string_view text, double perValue) {
    if (const auto plain = plainNumber(text)) {
        return std::fabs(*plain / perValue) <= std::numeric_limits<float>::max();
    }
    BlankSkipper reader(text);
    const std::string number = leadingNumber(reader);
    const std::size_t last = text.find_last_not_of(" \t");
    // An exponent mark or sign without digits ("1.63E-") is a number cut short.
    if (number.empty() || !reader.atEnd() || (!isDigit(text[last]) && text[last] != '.')) {
        return false;
    }
    double value = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    return error == std::errc{} && std::fabs(value / perValue) <= std::numeric_limits<float>::max();
}

std::optional<float> oneNumberValue(std::string_view text) {
    if (const auto plain = plainNumber(text)) {
        if (std::fabs(*plain) > std::numeric_limits<float>::max()) {
            return std::nullopt;
        }
        return static_cast<float>(*plain);
    }
    if (!holdsOneNumber(text)) {
        return std::nullopt;
    }
    return singleValue(text);
}

std::optional<float> writtenFieldValue(std::string_view field) {
    constexpr std::size_t SCIENTIFIC_WIDTH = 9;
    const auto value =
        field.size() == SCIENTIFIC_WIDTH ? scientificFieldValue(field) : tenthsFieldValue(field);
    // Within single precision by its layout: at most 9.99E+24, or eight characters of tenths.
    return value ? std::optional<float>(static_cast<float>(*value)) : std::nullopt;
}

}  // namespace specimens

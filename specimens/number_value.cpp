#include "specimens/number_value.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "shell/short_decimal.h"

namespace specimens {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isBlank(char c) {
    return c == ' ' || c == '\t';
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
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view number = text.substr(first, text.find_last_not_of(" \t") - first + 1);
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

}  // namespace specimens

namespace specimens {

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

}  // namespace specimens

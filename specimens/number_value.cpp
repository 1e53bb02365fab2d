#include "specimens/number_value.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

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

}  // namespace

double numberValue(std::string_view text) {
    BlankSkipper reader(text);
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
        return 0;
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
    double value = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    return error == std::errc{} ? value : 0;
}

float singleValue(std::string_view text) {
    double value = numberValue(text);
    return std::fabs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : 0;
}

}  // namespace specimens

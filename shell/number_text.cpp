/*
 * Turns numbers into text without a fixed width. A float is rounded to seven significant digits
 * and then written plainly or with an exponent, depending on its size and digit count. Both
 * numberText overloads put a blank where a minus would stand; exactNumberText does not.
 */
#include "shell/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "shell/decimal_digits.h"

namespace shell {

namespace {

constexpr std::ptrdiff_t SIGNIFICANT_DIGITS = 7;

}  // namespace

std::string numberText(float value) {
    std::string text(1, value < 0 ? '-' : ' ');
    if (!std::isfinite(value)) {
        text += std::isnan(value) ? "NAN" : "INF";
        return text;
    }
    DecimalDigits digits(value);
    if (digits.isZero()) {
        text += '0';
        return text;
    }
    // Rounding comes before count and point are read, since a carry can change both.
    digits.roundToDigits(SIGNIFICANT_DIGITS);
    // The value is now the integer of `count` digits times 10 to the power `scale`.
    std::ptrdiff_t count = digits.count();
    std::ptrdiff_t point = digits.point();
    std::ptrdiff_t scale = point - count;
    // 1E-07 has count 1, point -6 and scale -7 and stays plain, ".0000001"; 1.5E-07 has count 2
    // and scale -8 and gets an exponent.
    if (std::abs(scale) <= SIGNIFICANT_DIGITS && point <= SIGNIFICANT_DIGITS) {
        if (point <= 0) {
            text += '.';
            text.append(static_cast<std::size_t>(-point), '0');
            digits.appendTo(text, 0, count);
        } else if (point < count) {
            digits.appendTo(text, 0, point);
            text += '.';
            digits.appendTo(text, point, count);
        } else {
            digits.appendTo(text, 0, point);
        }
        return text;
    }
    text += digits.digitAt(0);
    if (count > 1) {
        text += '.';
        digits.appendTo(text, 1, count);
    }
    appendExponent(text, 'E', point - 1);
    return text;
}

std::string numberText(std::int16_t value) {
    std::string text = std::to_string(value);
    if (value >= 0) {
        text.insert(text.begin(), ' ');
    }
    return text;
}

std::string exactNumberText(double value) {
    // The shortest form of a double needs at most 24 characters, so the buffer cannot run out.
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return std::string(buffer.data(), end);
}

}  // namespace shell

/*
 * Scans the text once, left to right, gathering the mantissa's digits into one whole number and
 * the point's place into a negative exponent. Text left over or a count out of bounds gives
 * nothing. Only then is the whole number scaled, by one entry of the power table.
 */
#include "shell/short_decimal.h"

#include <cstdint>

#include "shell/exact_powers_of_ten.h"

namespace shell {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<double> shortDecimalValue(std::string_view number) {
    constexpr std::ptrdiff_t MOST_DIGITS = 15;  // below 2^53, so that a double holds them
    constexpr std::ptrdiff_t MOST_EXPONENT_DIGITS = 3;
    constexpr int MOST_EXPONENT = EXACT_POWERS_OF_TEN.size() - 1;
    const char* at = number.data();
    const char* const end = at + number.size();
    const bool negative = at != end && *at == '-';
    at += negative ? 1 : 0;
    std::uint64_t digits = 0;
    const auto takeDigits = [&] {
        const char* const first = at;
        for (; at != end && isDigit(*at); ++at) {
            // A long run of digits wraps this unsigned value; the count, not the value, refuses it
            // below.
            digits = digits * 10 + static_cast<std::uint64_t>(*at - '0');
        }
        return at - first;
    };
    std::ptrdiff_t taken = takeDigits();
    int exponent = 0;
    if (at != end && *at == '.') {
        ++at;
        const std::ptrdiff_t fraction = takeDigits();
        taken += fraction;
        // For "-3.40E-06" digits is 340 and exponent -2 here; the written -6 makes it -8, giving
        // 340 / 1e8.
        exponent = -static_cast<int>(fraction);
    }
    if (taken == 0 || taken > MOST_DIGITS) {
        return std::nullopt;
    }
    if (at != end && (*at == 'e' || *at == 'E')) {
        ++at;
        const bool below = at != end && *at == '-';
        at += at != end && (*at == '-' || *at == '+') ? 1 : 0;
        const char* const first = at;
        int written = 0;
        // A fourth exponent digit stays unread, so the end check refuses the text.
        for (; at != end && isDigit(*at) && at - first < MOST_EXPONENT_DIGITS; ++at) {
            written = written * 10 + (*at - '0');
        }
        if (at == first) {
            return std::nullopt;
        }
        exponent += below ? -written : written;
    }
    if (at != end || exponent < -MOST_EXPONENT || exponent > MOST_EXPONENT) {
        return std::nullopt;
    }
    const auto mantissa = static_cast<double>(digits);
    const double value = exponent < 0 ? mantissa / EXACT_POWERS_OF_TEN[-exponent]
                                      : mantissa * EXACT_POWERS_OF_TEN[exponent];
    // Negating the double last lets "-0" give negative zero.
    return negative ? -value : value;
}

}  // namespace shell

#include "shell/decimal_digits.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace shell {

namespace {

// The number of decimals that writes a double exactly: one per binary place after the point.
int exactDecimals(double magnitude) {
    auto bits = std::bit_cast<std::uint64_t>(magnitude);
    auto biased = static_cast<int>(bits >> 52);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent = -1074;
    if (biased != 0) {
        mantissa |= std::uint64_t{1} << 52;
        exponent = biased - 1075;
    }
    exponent += std::countr_zero(mantissa);
    return std::max(0, -exponent);
}

}  // namespace

DecimalDigits::DecimalDigits(double value) {
    double magnitude = std::fabs(value);
    if (magnitude == 0.0) {
        return;
    }
    // With every decimal of the binary value requested the library has nothing to round.
    // Room for 309 integer digits, the point and 1074 decimals.
    std::array<char, 1400> text;
    auto written = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                 std::chars_format::fixed, exactDecimals(magnitude));
    std::ptrdiff_t integerDigits = written.ptr - text.data();
    bool leading = true;
    for (const char* c = text.data(); c != written.ptr; ++c) {
        if (*c == '.') {
            integerDigits = c - text.data();
        } else if (leading && *c == '0') {
            --point_;
        } else {
            leading = false;
            digits_[static_cast<std::size_t>(count_++)] = *c;
        }
    }
    point_ += integerDigits;
    dropTrailingZeros();
}

void DecimalDigits::roundToDigits(std::ptrdiff_t kept) {
    if (kept >= count_) {
        return;
    }
    bool up = kept >= 0 && digits_[static_cast<std::size_t>(kept)] >= '5';
    count_ = std::max<std::ptrdiff_t>(kept, 0);
    if (up) {
        std::ptrdiff_t last = count_ - 1;
        while (last >= 0 && digits_[static_cast<std::size_t>(last)] == '9') {
            --last;
        }
        if (last < 0) {
            digits_[0] = '1';
            count_ = 1;
            ++point_;
        } else {
            ++digits_[static_cast<std::size_t>(last)];
            count_ = last + 1;  // the nines behind it became trailing zeros
        }
    } else {
        dropTrailingZeros();
    }
    if (count_ == 0) {
        point_ = 0;
    }
}

void DecimalDigits::dropTrailingZeros() {
    while (count_ > 0 && digits_[static_cast<std::size_t>(count_ - 1)] == '0') {
        --count_;
    }
}

void appendExponent(std::string& out, char letter, std::ptrdiff_t exponent) {
    out += letter;
    out += exponent < 0 ? '-' : '+';
    std::array<char, 24> digits;
    auto magnitude = static_cast<unsigned long long>(exponent < 0 ? -exponent : exponent);
    auto end = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude).ptr;
    if (end - digits.data() < 2) {
        out += '0';
    }
    out.append(digits.data(), end);
}

}  // namespace shell

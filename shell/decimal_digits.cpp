/*
 * Turns a double into its exact decimal digits and rounds them in decimal. The constructor splits
 * the value into an odd mantissa and a power of two, tries 128-bit integer arithmetic and falls
 * back to the library's fixed format when the number could need more than 127 bits. Both ways fill
 * the same digits, count and point, from which trailing zeros are then dropped. Rounding shortens
 * these digits in place, so a second rounding starts from the already rounded ones.
 */
#include "shell/decimal_digits.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace shell {

namespace {

__extension__ typedef unsigned __int128 Uint128;

// Below 2^127 the quotient by 10^19 fits in 64 bits.
constexpr int MOST_BITS = 127;
constexpr int MOST_FIVES = 54;  // 5^54 is the highest power of 5 below 2^127
constexpr std::uint64_t TEN_TO_19 = 10'000'000'000'000'000'000U;

// The index is the power: FIVES[3] is 125. The table is built at compile time.
constexpr std::array<Uint128, MOST_FIVES + 1> FIVES = [] {
    std::array<Uint128, MOST_FIVES + 1> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) {
        powers[i] = powers[i - 1] * 5;
    }
    return powers;
}();

// Measured in two halves because std::bit_width is only guaranteed for the standard unsigned
// types.
int bitWidth(Uint128 value) {
    auto high = static_cast<std::uint64_t>(value >> 64);
    auto low = static_cast<std::uint64_t>(value);
    return static_cast<int>(high != 0 ? 64 + std::bit_width(high) : std::bit_width(low));
}

}  // namespace

DecimalDigits::DecimalDigits(double value) {
    double magnitude = std::fabs(value);
    // Zero, of either sign, leaves here with no digits; further down a zero mantissa would give a
    // shift by 64 bits, which is undefined.
    if (magnitude == 0.0) {
        return;
    }
    // magnitude = mantissa * 2^exponent with an odd mantissa
    auto bits = std::bit_cast<std::uint64_t>(magnitude);
    auto biased = static_cast<int>(bits >> 52);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    // Subnormal numbers have no implicit leading bit and keep this exponent. For 1.0 the biased
    // exponent is 1023, so the mantissa is 2^52 and the exponent -52, which the shift below turns
    // into 1 and 0.
    int exponent = -1074;
    if (biased != 0) {
        mantissa |= std::uint64_t{1} << 52;
        exponent = biased - 1075;
    }
    int zeros = std::countr_zero(mantissa);
    mantissa >>= zeros;
    exponent += zeros;
    // A refusal by fromInteger comes before it touches any member, and fromLibrary relies on that:
    // it counts up and down from zero.
    if (!fromInteger(mantissa, exponent)) {
        fromLibrary(magnitude, exponent);
    }
    dropTrailingZeros();
}

// The usual values are small integers times 2^exponent: mantissa * 5^-exponent, or
// mantissa * 2^exponent, fits in 128 bits and its decimal digits are the value's digits.
bool DecimalDigits::fromInteger(std::uint64_t mantissa, int exponent) {
    Uint128 whole = mantissa;
    int decimals = 0;
    if (exponent >= 0) {
        if (bitWidth(mantissa) + exponent > MOST_BITS) {
            return false;
        }
        whole <<= exponent;
    } else {
        decimals = -exponent;
        if (decimals > MOST_FIVES ||
            bitWidth(mantissa) + bitWidth(FIVES[static_cast<std::size_t>(decimals)]) > MOST_BITS) {
            return false;
        }
        // m * 2^-n equals m * 5^n / 10^n, so 2.5 = 5 * 2^-1 becomes 25 with one decimal.
        whole *= FIVES[static_cast<std::size_t>(decimals)];
    }
    // At most 39 digits: up to 20 for the quotient by 10^19 and 19 for the remainder.
    auto high = static_cast<std::uint64_t>(whole / TEN_TO_19);
    auto low = static_cast<std::uint64_t>(whole % TEN_TO_19);
    char* begin = digits_.data();
    char* end = begin;
    if (high != 0) {
        end = std::to_chars(end, end + 20, high).ptr;
        char* lowEnd = std::to_chars(end, end + 19, low).ptr;
        // The low part carries its leading zeros.
        auto written = lowEnd - end;
        // to_chars writes no leading zeros, so a remainder of 42 takes two places; it is moved to
        // the end of its 19 and 17 zeros go in front. Copying backward keeps overlapping digits
        // intact.
        std::copy_backward(end, lowEnd, end + 19);
        std::fill(end, end + (19 - written), '0');
        end += 19;
    } else {
        end = std::to_chars(end, end + 19, low).ptr;
    }
    count_ = end - begin;
    // For 0.0625 the digits are 625 with 4 decimals, so the point is -1: 0.625 * 10^-1.
    point_ = count_ - decimals;
    return true;
}

// Every decimal of the binary value requested, so the library has nothing to round: room for
// 309 integer digits, the point and 1074 decimals.
void DecimalDigits::fromLibrary(double magnitude, int exponent) {
    std::array<char, 1400> text;
    auto written = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                 std::chars_format::fixed, std::max(0, -exponent));
    // Stands when no decimals were requested, as the text then has no point.
    std::ptrdiff_t integerDigits = written.ptr - text.data();
    bool leading = true;
    for (const char* c = text.data(); c != written.ptr; ++c) {
        if (*c == '.') {
            integerDigits = c - text.data();
        } else if (leading && *c == '0') {
            // Zeros before the first significant digit only move the point, the one in front of
            // the decimal point included: "0.0625" counts -2, and the one integer digit added at
            // the end makes it -1.
            --point_;
        } else {
            leading = false;
            digits_[static_cast<std::size_t>(count_++)] = *c;
        }
    }
    point_ += integerDigits;
}

void DecimalDigits::appendTo(std::string& out, std::ptrdiff_t from, std::ptrdiff_t to) const {
    if (from >= to) {
        return;
    }
    // Always appends to - from characters: zeros before the digits, the digits, zeros after them.
    // From -2 to 3 over the digits 25 gives "00250".
    out.append(static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(-from, 0, to - from)), '0');
    std::ptrdiff_t first = std::max<std::ptrdiff_t>(from, 0);
    std::ptrdiff_t last = std::min(to, count_);
    if (first < last) {
        out.append(digits_.data() + first, digits_.data() + last);
    }
    out.append(static_cast<std::size_t>(std::max<std::ptrdiff_t>(to - std::max(from, count_), 0)),
               '0');
}

void DecimalDigits::roundToDigits(std::ptrdiff_t kept) {
    if (kept >= count_) {
        return;
    }
    // With kept 0 the first digit decides, so 0.6 without decimals becomes 1; with a negative kept
    // the next digit is an implied zero and the result is zero.
    bool up = kept >= 0 && digits_[static_cast<std::size_t>(kept)] >= '5';
    count_ = std::max<std::ptrdiff_t>(kept, 0);
    if (up) {
        std::ptrdiff_t last = count_ - 1;
        while (last >= 0 && digits_[static_cast<std::size_t>(last)] == '9') {
            --last;
        }
        // All kept digits were nines, or none was kept: 996 cut to two digits becomes 1 with the
        // point one higher.
        if (last < 0) {
            digits_[0] = '1';
            count_ = 1;
            ++point_;
        } else {
            ++digits_[static_cast<std::size_t>(last)];
            count_ = last + 1;  // the nines behind it became trailing zeros
        }
    } else {
        // Cutting can expose zeros: 1003 cut to three digits leaves 100, stored as 1.
        dropTrailingZeros();
    }
    // Gives a value rounded away to nothing the same form as a constructed zero.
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
    // Only one-digit exponents need padding; longer ones are written in full.
    if (end - digits.data() < 2) {
        out += '0';
    }
    out.append(digits.data(), end);
}

}  // namespace shell

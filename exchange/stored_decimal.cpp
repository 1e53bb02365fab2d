#include "exchange/stored_decimal.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "shell/exact_powers_of_ten.h"

namespace exchange {
namespace {

constexpr int MANTISSA_BITS = 23;
constexpr int EXPONENT_BIAS = 127;
constexpr std::uint32_t EXPONENT_MASK = 0xFF;
constexpr int DOUBLE_EXPONENT_BIAS = 1023;
constexpr int DOUBLE_MANTISSA_BITS = 52;

double powerOfTwo(int exponent) {
    return std::bit_cast<double>(static_cast<std::uint64_t>(exponent + DOUBLE_EXPONENT_BIAS)
                                 << DOUBLE_MANTISSA_BITS);
}

// The whole part of a positive number below 2^53, without the library's rounding functions,
// which are calls on the processors every build runs on.
double wholePart(double positive) {
    return static_cast<double>(static_cast<std::int64_t>(positive));
}

// A quotient or product of exact operands, rounded once, lies within 2^-53 of its value, far
// less than this from the nearest whole number when the exact value is a whole number or
// nearly one: then the count of decimals below is not trusted.
bool nearWholeNumber(double scaled) {
    constexpr double MARGIN = 1.0 / (1 << 20);
    const double fraction = scaled - wholePart(scaled);
    return fraction < MARGIN || fraction > 1 - MARGIN;
}

}  // namespace

std::optional<double> quickStoredDecimal(float value) {
    if (value == 0) {
        return static_cast<double>(value);  // "0" or "-0"
    }
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const auto biased = static_cast<int>((bits >> MANTISSA_BITS) & EXPONENT_MASK);
    // From 2^24 on every float is a whole number, and the shortest form of one whose decimal
    // has no point is its every digit ("268447008", not "268447000").
    constexpr int WHOLE_NUMBERS_FROM = MANTISSA_BITS + 1;
    if (biased == 0 || biased - EXPONENT_BIAS >= WHOLE_NUMBERS_FROM) {
        return std::nullopt;
    }
    // The decimals that read back as the value are those between the midpoints to its two
    // neighbours; the one below is nearer at the bottom of a power of two.
    const int binaryExponent = biased - EXPONENT_BIAS;
    const double magnitude = std::fabs(static_cast<double>(value));
    const double halfStep = powerOfTwo(binaryExponent - MANTISSA_BITS - 1);
    const bool firstOfItsPower = (bits & ((1U << MANTISSA_BITS) - 1)) == 0 && biased > 1;
    const double low = magnitude - (firstOfItsPower ? halfStep / 2 : halfStep);
    const double high = magnitude + halfStep;
    // Decimals of about six digits: 10^power below the value's leading digit by five places
    // (the leading power from the binary exponent, floor(e * log10(2)), may be one too low).
    constexpr std::int64_t LOG10_2_TIMES_2_18 = 78913;
    constexpr int SHIFT = 18;
    constexpr int PLACES_BELOW_LEADING = 5;
    const int power =
        static_cast<int>((binaryExponent * LOG10_2_TIMES_2_18) >> SHIFT) - PLACES_BELOW_LEADING;
    const int most = static_cast<int>(shell::EXACT_POWERS_OF_TEN.size()) - 1;
    if (power < -most || power > most) {
        return std::nullopt;
    }
    const double scale = shell::EXACT_POWERS_OF_TEN[std::abs(power)];
    const double lowScaled = power <= 0 ? low * scale : low / scale;
    const double highScaled = power <= 0 ? high * scale : high / scale;
    // Neither end a whole number: the first decimal above the low end is past its whole part.
    const double digits = wholePart(lowScaled) + 1;
    if (nearWholeNumber(lowScaled) || nearWholeNumber(highScaled) ||
        digits != wholePart(highScaled)) {
        return std::nullopt;  // none of that length, several, or too near an end to tell
    }
    // The one decimal there is the shortest form's: every shorter decimal is one of its length.
    const double decimal = power <= 0 ? digits / scale : digits * scale;
    return value < 0 ? -decimal : decimal;
}

}  // namespace exchange

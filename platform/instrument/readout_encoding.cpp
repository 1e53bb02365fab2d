/*
 * Turns two values into the eight status bytes that a reader finds at addresses 0 to 7. The range
 * is chosen first, from the larger magnitude, and both values are then cut into digits on it, so a
 * much smaller one may show as 0. Range, digits and signs all go out through the same complemented
 * form.
 */
#include "platform/instrument/readout_encoding.h"

#include <array>
#include <cmath>

namespace platform::instrument {
namespace {

// Address of each code on the read-out's multiplexer.
constexpr int RANGE_ADDRESS = 0;
constexpr int FIRST_DIGITS_ADDRESS = 1;   // hundredths, tenths, units
constexpr int SECOND_DIGITS_ADDRESS = 4;  // hundredths, tenths, units
constexpr int SIGN_ADDRESS = 7;
constexpr int FIRST_NEGATIVE_BIT = 1;
constexpr int SECOND_NEGATIVE_BIT = 2;

constexpr int MOST_SENSITIVE_RANGE = 5;   // 1.0E-10 a unit
constexpr int LEAST_SENSITIVE_RANGE = 1;  // 1.0E-6 a unit
constexpr long LARGEST_DIGITS = 999;

// Hundredths of a unit per read-out unit on ranges 1 to 5.
constexpr std::array<double, 6> HUNDREDTHS_PER_VALUE = {0, 1e8, 1e9, 1e10, 1e11, 1e12};

long digitsOn(int range, double value) {
    return std::lround(std::fabs(value) * HUNDREDTHS_PER_VALUE[static_cast<std::size_t>(range)]);
}

// Digits must be 0 to 999, or the last code is no single digit: 205 puts 5, 0 and 2 at rising
// addresses.
void putDigits(StatusBytes& status, int address, long digits) {
    status[static_cast<std::size_t>(address)] = statusForCode(static_cast<int>(digits % 10));
    status[static_cast<std::size_t>(address + 1)] =
        statusForCode(static_cast<int>(digits / 10 % 10));
    status[static_cast<std::size_t>(address + 2)] = statusForCode(static_cast<int>(digits / 100));
}

}  // namespace

// Codes run from 0 to 31: code 5 gives 26 << 3 | 7 = 0xD7, and code 0 gives 0xFF, the blank byte.
std::uint8_t statusForCode(int code) {
    return static_cast<std::uint8_t>(((31 - code) << 3) | 0x07);
}

std::optional<StatusBytes> encodeReading(double first, double second) {
    if (!std::isfinite(first) || !std::isfinite(second)) {
        return std::nullopt;
    }
    double larger = std::fmax(std::fabs(first), std::fabs(second));
    int range = MOST_SENSITIVE_RANGE;
    // The test is on rounded digits: 9.996E-10 rounds to 1000 on range 5, so it moves to range 4
    // and shows 100.
    while (digitsOn(range, larger) > LARGEST_DIGITS) {
        if (range == LEAST_SENSITIVE_RANGE) {
            return std::nullopt;
        }
        --range;
    }
    long firstDigits = digitsOn(range, first);
    long secondDigits = digitsOn(range, second);
    // A negative value that rounds to 0 carries no sign bit.
    int signs = (first < 0 && firstDigits > 0 ? FIRST_NEGATIVE_BIT : 0) |
                (second < 0 && secondDigits > 0 ? SECOND_NEGATIVE_BIT : 0);

    StatusBytes status{};
    status[RANGE_ADDRESS] = statusForCode(range);
    putDigits(status, FIRST_DIGITS_ADDRESS, firstDigits);
    putDigits(status, SECOND_DIGITS_ADDRESS, secondDigits);
    status[SIGN_ADDRESS] = statusForCode(signs);
    return status;
}

}  // namespace platform::instrument

// The decimal digits of a number, exact to the last bit of its binary value, and their
// rounding with halves away from zero. Templates and the free form of numbers round from
// these digits: common formatting rounds exact halves to even, which the program never does.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace shell {

// The magnitude of a finite number as 0.d1 d2 d3 ... times 10 to the power point(), d1 not 0,
// trailing zeros dropped; zero has no digits.
class DecimalDigits {
  public:
    explicit DecimalDigits(double value);

    bool isZero() const { return count_ == 0; }
    std::ptrdiff_t count() const { return count_; }
    std::ptrdiff_t point() const { return point_; }
    // The digit at index (0 is d1), and '0' on either side of the digits.
    char digitAt(std::ptrdiff_t index) const {
        return index >= 0 && index < count_ ? digits_[static_cast<std::size_t>(index)] : '0';
    }
    // Appends the digits at the indices from `from` up to `to`.
    void appendTo(std::string& out, std::ptrdiff_t from, std::ptrdiff_t to) const;

    // Keeps the first `kept` digits (0 or fewer keeps none) and rounds the magnitude up when
    // the next digit is 5 or more; a carry out of the first digit raises the point.
    void roundToDigits(std::ptrdiff_t kept);
    void roundToDecimals(std::ptrdiff_t decimals) { roundToDigits(point_ + decimals); }

  private:
    bool fromInteger(std::uint64_t mantissa, int exponent);
    void fromLibrary(double magnitude, int exponent);
    void dropTrailingZeros();

    // A double has at most 767 significant decimal digits.
    std::array<char, 768> digits_;
    std::ptrdiff_t count_ = 0;
    std::ptrdiff_t point_ = 0;
};

// "E", the sign and the exponent in two digits, three from 100 on ("E+07", "D-05").
void appendExponent(std::string& out, char letter, std::ptrdiff_t exponent);

}  // namespace shell

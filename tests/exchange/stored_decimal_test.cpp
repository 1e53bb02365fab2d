// The quick value of a stored number's shortest form is, to the bit, the value of that form
// written by std::to_chars and read again; checked once on every one of the 2^32 floats, here on
// a sample of every kind.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "exchange/stored_decimal.h"

namespace {

double writtenAndReadAgain(float value) {
    std::array<char, 64> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
    double decimal = 0;
    std::from_chars(text.data(), written.ptr, decimal);
    return decimal;
}

// Whether the value took the quick way.
bool sameWhereQuick(float value) {
    const auto found = exchange::quickStoredDecimal(value);
    if (!found) {
        return false;
    }
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*found),
              std::bit_cast<std::uint64_t>(writtenAndReadAgain(value)))
        << std::hexfloat << value;
    return true;
}

TEST(StoredDecimal, IsTheValueOfTheShortestFormWrittenAndReadAgain) {
    std::mt19937 random(20);
    int quick = 0;
    int written = 0;
    // Numbers as files hold them: three or four digits at every exponent, and their neighbours.
    char text[32];
    for (int exponent = -45; exponent <= 38; ++exponent) {
        for (int k = 0; k < 300; ++k) {
            std::snprintf(text, sizeof text, "%s%u.%03ue%d", random() % 2 ? "-" : "",
                          static_cast<unsigned>(random() % 9 + 1),
                          static_cast<unsigned>(random() % 1000), exponent);
            float value = 0;
            std::from_chars(text, text + std::char_traits<char>::length(text), value);
            const bool taken = sameWhereQuick(value);
            // Moments down to 1e-15 A m2, volumes, angles, fields and temperatures.
            if (exponent >= -15 && exponent <= 6) {
                quick += taken ? 1 : 0;
                ++written;
            }
            sameWhereQuick(std::nextafter(value, 0.0f));
            sameWhereQuick(std::nextafter(value, std::numeric_limits<float>::infinity()));
        }
    }
    // Any bit pattern: NaN, infinity, subnormals, whole numbers from 2^24 on, long forms.
    for (int k = 0; k < 200000; ++k) {
        sameWhereQuick(std::bit_cast<float>(static_cast<std::uint32_t>(random())));
    }
    for (float edge : {0.0f, -0.0f, 1.0f, 16777215.0f, 16777216.0f, 1e-38f, 1.17549435e-38f,
                       std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity(),
                       std::numeric_limits<float>::quiet_NaN(), 8e-6f, 1.2e-5f, 300.0f,
                       268447008.0f /* written whole, not as its six digits 268447000 */}) {
        sameWhereQuick(edge);
    }
    // Nearly every number of four digits that a lab writes takes the quick way.
    EXPECT_GT(quick, written * 9 / 10) << quick << " of " << written;
}

}  // namespace

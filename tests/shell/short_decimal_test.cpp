#include "shell/short_decimal.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

// The quick value must be the correctly rounded one that from_chars gives, bit for bit, in
// every form the files hold (the program's own fields, long decimals, the shortest forms) and
// at the limits of the quick way (15 digits, an exponent of 22); what it does not take is left
// to from_chars.
TEST(ShortDecimal, IsTheCorrectlyRoundedValueOrNothing) {
    std::vector<std::string> texts = {"999999999999999",
                                      "1000000000000000",
                                      "9007199254740993",
                                      "1e22",
                                      "1e23",
                                      "4.35e-23",
                                      "0.000000000000001",
                                      "-0.0",
                                      "123456789012345e-22",
                                      "1.7976931348623157e308",
                                      "5e-324",
                                      "1.e5",
                                      "-.5",
                                      "1E+005"};
    std::mt19937_64 random(20);
    char text[64];
    for (int i = 0; i < 20000; ++i) {
        const double value = std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random),
                                        std::uniform_int_distribution<int>(-60, 60)(random));
        const int digits = std::uniform_int_distribution<int>(0, 16)(random);
        std::snprintf(text, sizeof text, "%.*E", digits, value);
        texts.emplace_back(text);
        std::snprintf(text, sizeof text, "%.*f", digits, value);
        texts.emplace_back(text);
        texts.emplace_back(text, std::to_chars(text, text + sizeof text, value).ptr);
        texts.emplace_back(text,
                           std::to_chars(text, text + sizeof text, static_cast<float>(value)).ptr);
    }
    int quick = 0;
    for (const std::string& number : texts) {
        const auto read = shell::shortDecimalValue(number);
        if (!read) {
            continue;
        }
        ++quick;
        double expected = 0;
        const auto [end, error] =
            std::from_chars(number.data(), number.data() + number.size(), expected);
        ASSERT_TRUE(error == std::errc{} && end == number.data() + number.size()) << number;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(expected))
            << number << " read as " << *read << ", not " << expected;
    }
    EXPECT_GT(quick, 20000);  // most of them took the quick way
}

TEST(ShortDecimal, TakesNoTextThatIsNotADecimal) {
    for (const char* text : {"", "-", ".", ".e5", "1e", "1e+", "e5", " 1", "1 ", "+1", "1.2.3",
                             "inf", "-nan", "1D5", "1e1000", "0x10"}) {
        EXPECT_FALSE(shell::shortDecimalValue(text).has_value()) << text;
    }
}

}  // namespace

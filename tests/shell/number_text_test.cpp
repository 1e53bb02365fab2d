/*
 * Checks how numberText writes floats and 16-bit integers: a blank or minus first, no zero before
 * the point, and an exponent when plain digits do not suffice.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "shell/number_text.h"

namespace {

TEST(NumberText, WritesSinglesInTheirFreeForm) {
    struct Case {
        float value;
        std::string_view expected;
    };
    // Seven digits are the limit on either side of the point: 1e-7 fits as .0000001, but 1.5e-7
    // would need eight decimals and gets an exponent.
    const Case rows[] = {
        {0.0f, " 0"},
        {-0.0f, " 0"},
        {8.0f, " 8"},
        {270.0f, " 270"},
        {-90.0f, "-90"},
        {0.5f, " .5"},
        {0.05f, " .05"},
        {1e-6f, " .000001"},
        {1e-7f, " .0000001"},
        {1.5e-7f, " 1.5E-07"},
        {-1.5e-7f, "-1.5E-07"},
        {1e-8f, " 1E-08"},
        {0.00012345f, " 1.2345E-04"},
        {123.45f, " 123.45"},  // 123.4499969... has seven digits 123.4500
        {1234567.0f, " 1234567"},
        {1234566.5f, " 1234567"},  // an exact tie goes away from zero
        {12345678.0f, " 1.234568E+07"},
        {1e7f, " 1E+07"},
        {-3.4e38f, "-3.4E+38"},
    };
    for (const Case& row : rows) {
        EXPECT_EQ(shell::numberText(row.value), row.expected) << "value " << row.value;
    }
}

// Both ends of the 16-bit range; 32768 itself does not fit that type.
TEST(NumberText, WritesIntegersWithABlankOrMinus) {
    EXPECT_EQ(shell::numberText(std::int16_t{0}), " 0");
    EXPECT_EQ(shell::numberText(std::int16_t{32767}), " 32767");
    EXPECT_EQ(shell::numberText(std::int16_t{-32768}), "-32768");
}

}  // namespace

/*
 * Checks how the text of a field becomes a number, from the most lenient reading to the strictest.
 * The lenient reading takes what it can from the start of the text and gives zero when there is
 * nothing to take; the strict one accepts a field only if the whole of it is one number that
 * single precision can hold. Tables of odd and broken fields fix where the two part. The last test
 * compares a quick reader of two fixed layouts with the general strict one, over generated fields.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "specimens/number_value.h"
#include "specimens/specimen.h"

namespace {

TEST(NumberValue, TakesTheLongestLeadingNumber) {
    struct Case {
        const char* text;
        double value;
    };
    // Blanks inside a number are passed over, so "1 2 . 5" is 12.5, and D serves as an exponent
    // letter like E. An exponent without digits is dropped: "1E+" is 1. Overflow and the words for
    // infinity and not-a-number give 0.
    const Case cases[] = {
        {"  39.0", 39},
        {" -59.0", -59},
        {"12.5E-6", 12.5e-6},
        {" 8.0E-6m3", 8e-6},
        {" 1.23E-05", 1.23e-5},
        {"-2.50D-06", -2.5e-6},
        {"1 2 . 5", 12.5},
        {"+7", 7},
        {"- 3", -3},
        {"12.", 12},
        {"2.5", 2.5},
        {".5", 0.5},
        {"1E", 1},
        {"1E+", 1},
        {"1.2.3", 1.2},
        {"3x", 3},
        {"", 0},
        {"    ", 0},
        {".", 0},
        {"-", 0},
        {"E5", 0},
        {"%100.0", 0},
        {"abc", 0},
        {"1e999999", 0},
        {"inf", 0},
        {"-nan", 0},
        {"-.5", -0.5},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(specimens::numberValue(c.text), c.value) << c.text;
    }
}

// The largest single value is about 3.4E38, so 3E38 is kept while 1E39 becomes zero rather than
// infinity.
TEST(NumberValue, SinglePrecisionRefusesWhatItCannotHold) {
    EXPECT_EQ(specimens::singleValue("1E39"), 0.0f);
    EXPECT_EQ(specimens::singleValue("-1E39"), 0.0f);
    EXPECT_EQ(specimens::singleValue("3E38"), 3e38f);
    EXPECT_EQ(specimens::singleValue("12.5E-6"), 12.5e-6f);
}

TEST(NumberValue, AFieldHoldsOneNumberOrItIsNotAValue) {
    struct Case {
        const char* text;
        bool holds;
    };
    // "3x" and "1E" give a number in the lenient reading but are refused here for what is left
    // over. "1E39" is well formed and refused only for its size.
    const Case cases[] = {
        {" 1.23E-05", true}, {"-2.50D-06", true},  {"  39.0 ", true}, {"12.", true},
        {".5", true},        {"3E38", true},       {"", false},       {"    ", false},
        {"1,65E-06", false}, {"1.63E-", false},    {"1E", false},     {"3x", false},
        {"%100.0", false},   {"1.2.3", false},     {"1E39", false},   {"-", false},
        {"inf", false},      {"-infinity", false}, {"nan", false},    {"-.5", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(specimens::holdsOneNumber(c.text), c.holds) << c.text;
    }
}

// A volume beyond single precision in cm3 can still be held in m3, and the program writes it so.
TEST(NumberValue, AVolumeInCm3IsHeldInCubicMetres) {
    EXPECT_FALSE(specimens::holdsOneNumber("1.0D+39"));
    // Divided by a million, 1E39 becomes 1E33, which fits; 1E45 becomes 1E39, which still does
    // not.
    EXPECT_TRUE(specimens::holdsOneNumber("1.0D+39", specimens::CM3_PER_M3));
    EXPECT_FALSE(specimens::holdsOneNumber("1.0D+45", specimens::CM3_PER_M3));
}

// The quick reading of the program's two layouts gives the value of the general reading, to
// the bit, over fields of every digit, sign and exponent; any other text is left to it.
TEST(NumberValue, AWrittenFieldReadsAsTheGeneralReadingReadsIt) {
    // A fixed seed gives the same fields on every run, so a failure can be repeated.
    std::mt19937 random(20);
    // The bits are compared because == would take -0.0 and 0.0 for equal. The assertion ends only
    // this lambda, before an empty result is dereferenced.
    const auto same = [](std::string_view field) {
        const auto written = specimens::writtenFieldValue(field);
        const auto general = specimens::oneNumberValue(field);
        ASSERT_TRUE(written && general) << field;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*written), std::bit_cast<std::uint32_t>(*general))
            << field;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*written),
                  std::bit_cast<std::uint32_t>(specimens::singleValue(field)))
            << field;
    };
    char text[32];
    for (int exponent = -99; exponent <= 99; ++exponent) {
        for (int k = 0; k < 200; ++k) {
            // Three digits printed as d.dd: 123 becomes "1.23".
            const int mantissa = static_cast<int>(random() % 1000);
            const char* sign = random() % 2 == 0 ? " " : "-";
            std::snprintf(text, sizeof text, "%s%d.%02dE%c%02d", sign, mantissa / 100,
                          mantissa % 100, exponent < 0 ? '-' : '+',
                          exponent < 0 ? -exponent : exponent);
            if (specimens::writtenFieldValue(text)) {
                same(text);
            } else {  // beyond the exact powers of ten: the general reading's
                // The value is the three digits times ten to the power exponent - 2, and a double
                // holds powers of ten exactly up to 22. Exponent 24 must thus still be read
                // quickly; 25 may be declined.
                EXPECT_GT(std::abs(exponent - 2), 22) << text;
            }
        }
    }
    // From -9999.9 to 99999.9, the widest values that fit seven columns.
    for (int tenths = -99999; tenths <= 999999; tenths += 7) {
        std::snprintf(
            text, sizeof text, "%7s",
            (std::to_string(tenths / 10) + "." + std::to_string(std::abs(tenths % 10))).c_str());
        // Division drops the sign when the whole part is zero: -4 would print as "0.4", so the
        // text is made again as "-0.4".
        if (tenths < 0 && tenths > -10) {
            std::snprintf(text, sizeof text, "%7s", ("-0." + std::to_string(-tenths)).c_str());
        }
        same(text);
        // The same number without its leading blanks must read alike.
        same(std::string_view(text).substr(std::string_view(text).find_first_not_of(' ')));
    }
    // Several of these are valid numbers, such as " 1.20D-05" or "  5.30", but in neither fixed
    // layout; the quick reader must decline them, not return a value of its own.
    for (const char* other : {" 1.20E-5 ", " 1.20e-05", "+1.20E-05", " 1,20E-05", "  1.2E-05",
                              "1.20E-05 ", " 1.20D-05", " 1.20E 05", "  .5", " 12.", "- 5.3",
                              "  5.30", "1 2.5", "12.5 ", "    ", "", "--1.5", " 3.4x"}) {
        EXPECT_FALSE(specimens::writtenFieldValue(other)) << other;
    }
}

}  // namespace

/*
 * Checks two rules for specimen names: a strict one for new numbers and a looser one for names
 * that are already listed. "A B", "A.B" and "CON" fail the first and pass the second.
 */
#include <gtest/gtest.h>

#include "platform/cp866_literal.h"
#include "specimens/specimen_name.h"

namespace {

// CONE, COM0, LPT10 and NULL lie next to reserved device names and must pass: a device name counts
// only as a whole, in either case, and its port digit runs from 1 to 9.
TEST(SpecimenName, NewNumbersMustBePlainDosFileNames) {
    for (std::string_view plain : std::initializer_list<std::string_view>{
             "12A", "1", "K-5_3", "ABCDEFGH", "CONE", "COM0", "LPT10", "(1)", "A!#$%&'@^`{}~",
             "Обр1"_cp866, "NULL"}) {
        EXPECT_TRUE(specimens::isPlainFileName(plain)) << plain;
    }
    for (std::string_view refused : std::initializer_list<std::string_view>{
             "",     " ",      "   ",  " 12A", "12A ", "1 2",   "1.2",  "12.",   "..",
             "A\\B", "A/B",    "C:",   "A*",   "A?",   "\"A\"", "A<B",  "A>B",   "A|B",
             "A+B",  "A=B",    "A;B",  "A,B",  "[A]",  "CON",   "con",  "PRN",   "AUX",
             "NUL",  "CLOCK$", "COM1", "COM9", "LPT1", "lpt9",  "A\tB", "A\x01", "A\x7F"}) {
        EXPECT_FALSE(specimens::isPlainFileName(refused))
            << testing::PrintToString(std::string(refused));
    }
}

// Only an empty name, a path separator or a control character rules a name out here.
TEST(SpecimenName, ListedNamesOnlyNeedToOpenAgain) {
    for (std::string_view listable : {"12A", "A B", "A.B", "CON", "A*B"}) {
        EXPECT_TRUE(specimens::isListableName(listable)) << listable;
    }
    for (std::string_view refused : {"", "A\\B", "A/B", "A\x01"}) {
        EXPECT_FALSE(specimens::isListableName(refused)) << refused;
    }
}

}  // namespace

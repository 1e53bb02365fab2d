/*
 * Checks the conversions between UTF-8 and the single bytes of code page 866, both for literals
 * and at run time, including the input that has to be refused.
 */
#include <gtest/gtest.h>

#include "platform/cp866.h"
#include "platform/cp866_literal.h"

namespace {

TEST(Cp866, LiteralsBecomeOneBytePerCharacter) {
    EXPECT_EQ("Аа"_cp866, std::string_view("\x80\xA0", 2));
    // The string is split after \xE0 because a hex escape takes in all hex digits that follow it,
    // and 9 and 5 are such digits.
    EXPECT_EQ("р95"_cp866, std::string_view("\xE0"
                                            "95",
                                            3));
    EXPECT_EQ("Am¤"_cp866, std::string_view("Am\xFD", 3));
    EXPECT_EQ("║"_cp866, std::string_view("\xBA", 1));
    EXPECT_EQ("Ёё"_cp866, std::string_view("\xF0\xF1", 2));
}

TEST(Cp866, EveryByteRoundTripsThroughUtf8) {
    for (int byte = 1; byte < 256; ++byte) {
        std::string one(1, static_cast<char>(byte));
        auto back = platform::utf8ToCp866(platform::cp866ToUtf8(one));
        ASSERT_TRUE(back.has_value()) << byte;
        // Control bytes come back as their glyphs' bytes, which are themselves.
        EXPECT_EQ(*back, one) << byte;
    }
}

TEST(Cp866, RefusesCharactersOutsideTheSetAndBrokenUtf8) {
    EXPECT_FALSE(platform::utf8ToCp866("€").has_value());
    // \xD0 opens a two-byte sequence whose second byte is absent, while \xFF cannot occur in UTF-8
    // at all.
    EXPECT_FALSE(platform::utf8ToCp866("\xD0").has_value());
    EXPECT_FALSE(platform::utf8ToCp866("\xFF").has_value());
    EXPECT_EQ(platform::utf8ToCp866("Д И С К").value(), "Д И С К"_cp866);
}

}  // namespace

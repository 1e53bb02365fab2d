/*
 * Runs quadrantSymbol over a table of four-pixel blocks and compares the character, foreground and
 * background it picks for each.
 */
#include "platform/terminal/quadrant_symbol.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

using platform::terminal::quadrantSymbol;
using platform::terminal::SymbolCell;

TEST(TerminalQuadrantSymbol, ShowsTheQuadrantsInTwoColours) {
    struct Case {
        const char* what;
        std::array<std::uint8_t, 4> quadrants;  // top left, top right, bottom left, bottom right
        // The character, then its foreground, then its background; the foreground fills the
        // quadrants that the character draws. In {4, 4, 0, 12} the 12 counts as 4, so three
        // quadrants are drawn in 4 and the bottom left shows the 0 behind.
        SymbolCell expected;
    };
    const Case cases[] = {
        {"black", {0, 0, 0, 0}, {U' ', 0, 0}},
        {"one colour: a blank on it", {4, 4, 4, 4}, {U' ', 4, 4}},
        {"a dot on black", {0, 0, 0, 15}, {U'▗', 15, 0}},
        {"black is the background wherever it is", {15, 15, 15, 0}, {U'▛', 15, 0}},
        {"top half", {12, 12, 0, 0}, {U'▀', 12, 0}},
        {"left half", {10, 0, 10, 0}, {U'▌', 10, 0}},
        {"diagonal", {0, 9, 9, 0}, {U'▞', 9, 0}},
        {"two colours without black: the top left one behind", {4, 15, 15, 15}, {U'▟', 15, 4}},
        {"a third colour takes the nearer: light red to red", {4, 4, 0, 12}, {U'▜', 4, 0}},
        {"four colours: the commonest two", {14, 14, 1, 9}, {U'▄', 1, 14}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(quadrantSymbol(c.quadrants), c.expected) << c.what;
    }
}

}  // namespace

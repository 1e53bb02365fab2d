/*
 * Reduces four points to one character with a foreground and a background. The two colours to show
 * are picked first, then one of them is made the background, and each quadrant that falls to the
 * foreground sets a bit in a mask, which selects the symbol. For 7, 7, 0, 7 the background is 0,
 * the mask is 1 + 2 + 8 = 11 and the symbol U+259C, which leaves only the bottom left open.
 */
#include "platform/terminal/quadrant_symbol.h"

#include "platform/vga_palette.h"

namespace platform::terminal {

namespace {

// By the quadrants in the foreground: bit 0 top left, 1 top right, 2 bottom left, 3 bottom
// right.
constexpr std::array<char32_t, 16> QUADRANT_SYMBOLS = {
    U' ',      U'\u2598', U'\u259D', U'\u2580', U'\u2596', U'\u258C', U'\u259E', U'\u259B',
    U'\u2597', U'\u259A', U'\u2590', U'\u259C', U'\u2584', U'\u2599', U'\u259F', U'\u2588'};

// The squared distance in RGB; the root is not needed, since distances are only compared with each
// other.
int distance(std::uint8_t one, std::uint8_t other) {
    const Rgb& a = VGA_PALETTE[one & 0x0F];
    const Rgb& b = VGA_PALETTE[other & 0x0F];
    return (a.red - b.red) * (a.red - b.red) + (a.green - b.green) * (a.green - b.green) +
           (a.blue - b.blue) * (a.blue - b.blue);
}

// The two colours to show: the commonest, then the next commonest; on equal counts the one
// met first.
std::array<std::uint8_t, 2> shownColours(const std::array<std::uint8_t, 4>& quadrants) {
    std::array<int, 4> counts{};
    for (std::size_t one = 0; one < 4; ++one) {
        for (std::size_t other = 0; other < 4; ++other) {
            counts[one] += quadrants[one] == quadrants[other] ? 1 : 0;
        }
    }
    // Only a strictly greater count replaces the choice, which keeps the colour met first: four
    // different colours 1, 2, 3, 4 give 1 and 2.
    std::size_t first = 0;
    for (std::size_t index = 1; index < 4; ++index) {
        first = counts[index] > counts[first] ? index : first;
    }
    // 4 is no quadrant and means none found. It remains when all quadrants are alike; the colour
    // is then returned twice, which quadrantSymbol turns into a blank.
    std::size_t second = 4;
    for (std::size_t index = 0; index < 4; ++index) {
        if (quadrants[index] != quadrants[first] &&
            (second == 4 || counts[index] > counts[second])) {
            second = index;
        }
    }
    return {quadrants[first], second == 4 ? quadrants[first] : quadrants[second]};
}

}  // namespace

SymbolCell quadrantSymbol(std::array<std::uint8_t, 4> quadrants) {
    auto [one, other] = shownColours(quadrants);
    if (one == other) {
        return {U' ', one, one};
    }
    // With 1, 2, 2, 2 the commonest colour is 2, but the top left one, 1, becomes the background.
    // Where the top left holds neither shown colour and neither is black, the commonest is the
    // background.
    std::uint8_t background = other == 0 || (one != 0 && quadrants[0] == other) ? other : one;
    std::uint8_t foreground = background == one ? other : one;
    int mask = 0;
    for (std::size_t index = 0; index < 4; ++index) {
        std::uint8_t colour = quadrants[index];
        // A colour equally far from both falls to the background.
        bool inForeground =
            colour == foreground ||
            (colour != background && distance(colour, foreground) < distance(colour, background));
        mask |= inForeground ? 1 << index : 0;
    }
    return {QUADRANT_SYMBOLS[static_cast<std::size_t>(mask)], foreground, background};
}

}  // namespace platform::terminal

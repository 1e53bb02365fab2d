// The block symbol that shows a cell's four quadrants, each one point of the picture.
#pragma once

#include <array>
#include <cstdint>

namespace platform::terminal {

// A cell of the picture in symbols: a character in two DOS colours.
struct SymbolCell {
    char32_t symbol = U' ';
    std::uint8_t foreground = 0;
    std::uint8_t background = 0;
    friend bool operator==(const SymbolCell&, const SymbolCell&) = default;
};

// The quadrants' colours top left, top right, bottom left, bottom right. Exact where they hold
// two colours or fewer: the one colour as the background of a blank; of two, black (else the
// top left one) as the background. Of three or four, the two commonest are shown and every
// other quadrant takes the nearer of them.
SymbolCell quadrantSymbol(std::array<std::uint8_t, 4> quadrants);

}  // namespace platform::terminal

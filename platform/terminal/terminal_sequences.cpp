/*
 * Builds each escape sequence by adding fixed text and decimal numbers to a string. The two public
 * colour functions differ only in the layer they hand to colourSequence, which writes either the
 * palette's red, green and blue or one of the 16 colour numbers.
 */
#include "platform/terminal/terminal_sequences.h"

#include <array>
#include <charconv>

#include "platform/vga_palette.h"

namespace platform::terminal {

namespace {

// DOS numbers the colours blue-green-red from bit 0, ANSI red-green-blue.
constexpr std::array<int, 8> DOS_TO_ANSI = {0, 4, 2, 6, 1, 5, 3, 7};

// `layer` is 38 for the foreground, 48 for the background; the 16 colours are 30 and 40 on.
std::string colourSequence(ColourMode mode, int colour, int layer) {
    std::string sequence = "\x1b[";
    if (mode == ColourMode::TrueColour) {
        const Rgb& rgb = VGA_PALETTE[static_cast<std::size_t>(colour & 0x0F)];
        appendNumber(sequence, layer);
        sequence += ";2;";
        appendNumber(sequence, rgb.red);
        sequence += ';';
        appendNumber(sequence, rgb.green);
        sequence += ';';
        appendNumber(sequence, rgb.blue);
    } else {
        int bright = (colour & 0x08) != 0 ? 60 : 0;
        // Bright blue (9) as foreground gives 38 - 8 + 60 + 4 = 94; red (4) as background gives 48
        // - 8 + 0 + 1 = 41.
        appendNumber(sequence, layer - 8 + bright + DOS_TO_ANSI[colour & 0x07]);
    }
    sequence += 'm';
    return sequence;
}

}  // namespace

void appendNumber(std::string& out, int value) {
    // Room for the longest int, -2147483648, which takes 11 characters, so the conversion cannot
    // run out of space.
    char digits[12];
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

void appendMoveTo(std::string& out, int row, int column) {
    out += "\x1b[";
    appendNumber(out, row);
    out += ';';
    appendNumber(out, column);
    out += 'H';
}

std::string foregroundSequence(ColourMode mode, int colour) {
    return colourSequence(mode, colour, 38);
}

std::string backgroundSequence(ColourMode mode, int colour) {
    return colourSequence(mode, colour, 48);
}

}  // namespace platform::terminal

/*
 * Works out, pixel by pixel, what the window should show and finds where a screenshot departs from
 * it. Text cells come either from a live screen or from the text of a dump, and are drawn through
 * the font and the palette into a 640 x 480 picture; graphics pixels need only the palette. The
 * comparison then stretches that picture over a given rectangle of the window and expects black
 * around it. Nothing is kept between calls.
 */
#include "expected_picture.h"

#include <sstream>

#include "platform/cp866.h"
#include "platform/font_8x16.h"

namespace testing_support {
namespace {

using platform::Rgb;
using platform::TextScreen;

constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;
constexpr int TEXT_TOP = 40;
constexpr Rgb BLACK{0, 0, 0};

// The lines are views into the given text, which must outlive them. A newline ends a line rather
// than starting one, so "a\n\nb\n" gives "a", "" and "b", with no empty line at the end.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

// Lower case only: 'c' gives 12, while 'C' is refused.
std::optional<int> hexDigit(char digit) {
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    if (digit >= 'a' && digit <= 'f') {
        return digit - 'a' + 10;
    }
    return std::nullopt;
}

}  // namespace

TextCells cellsOf(const TextScreen& screen) {
    TextCells cells;
    for (int row = 1; row <= TextScreen::ROWS; ++row) {
        // Row by row, the order TextCells::at counts on: row 2, column 1 is cell 80.
        for (int column = 1; column <= TextScreen::COLUMNS; ++column) {
            cells.cells.push_back(screen.cellAt(row, column));
        }
    }
    cells.cursor = {screen.cursorRow(), screen.cursorColumn()};
    return cells;
}

std::optional<TextCells> cellsOfDump(std::string_view dump) {
    std::vector<std::string_view> lines = linesOf(dump);
    constexpr std::size_t rows = TextScreen::ROWS;
    // 25 rows of characters, the "--" line, 25 rows of colours and the cursor line make 52 lines.
    if (lines.size() != 2 * rows + 2 || lines[rows] != "--") {
        return std::nullopt;
    }
    TextCells cells;
    std::istringstream cursorLine{std::string(lines.back())};
    std::string word;
    if (!(cursorLine >> word >> cells.cursor.row >> cells.cursor.column) || word != "cursor") {
        return std::nullopt;
    }
    for (std::size_t row = 0; row < rows; ++row) {
        std::optional<std::string> text = platform::utf8ToCp866(lines[row]);
        std::string_view colours = lines[rows + 1 + row];
        // The width is measured after conversion, because a Cyrillic letter takes two bytes in
        // UTF-8 but one in code page 866. The colour row has one hex digit per cell.
        if (!text || text->size() != TextScreen::COLUMNS || colours.size() != TextScreen::COLUMNS) {
            return std::nullopt;
        }
        for (std::size_t column = 0; column < TextScreen::COLUMNS; ++column) {
            std::optional<int> colour = hexDigit(colours[column]);
            if (!colour) {
                return std::nullopt;
            }
            // Going through unsigned char keeps codes above 127 from turning negative where char
            // is signed.
            cells.cells.push_back(
                {static_cast<unsigned char>((*text)[column]), static_cast<std::uint8_t>(*colour)});
        }
    }
    return cells;
}

std::vector<Rgb> expectedTextPicture(const TextCells& cells, bool cursorShown) {
    std::vector<Rgb> picture(static_cast<std::size_t>(WIDTH * HEIGHT), BLACK);
    auto pixel = [&picture](int x, int y) -> Rgb& {
        return picture[static_cast<std::size_t>(y * WIDTH + x)];
    };
    for (int row = 1; row <= TextScreen::ROWS; ++row) {
        for (int column = 1; column <= TextScreen::COLUMNS; ++column) {
            const platform::Cell& cell = cells.at(row, column);
            const platform::Glyph& glyph = platform::FONT_8X16[cell.character];
            for (int line = 0; line < 16; ++line) {
                for (int bit = 0; bit < 8; ++bit) {
                    // The highest bit is the leftmost pixel: bit 0 tests 0x80, bit 7 tests 0x01.
                    bool set = (glyph[static_cast<std::size_t>(line)] & (0x80 >> bit)) != 0;
                    bool underline = cursorShown && cells.cursor.row == row &&
                                     cells.cursor.column == column && (line == 13 || line == 14);
                    if (set || underline) {
                        // Row 1 starts at y = 40 and the last line of row 25 is at 40 + 384 + 15 =
                        // 439, which leaves 40 black lines above and below.
                        pixel((column - 1) * 8 + bit, TEXT_TOP + (row - 1) * 16 + line) =
                            platform::VGA_PALETTE[cell.colour];
                    }
                }
            }
        }
    }
    return picture;
}

std::vector<Rgb> expectedGraphicsPicture(std::span<const std::uint8_t> indices) {
    std::vector<Rgb> picture;
    picture.reserve(indices.size());
    for (std::uint8_t index : indices) {
        picture.push_back(platform::VGA_PALETTE[index]);
    }
    return picture;
}

std::optional<std::string> firstDifference(const platform::window::Screenshot& shot,
                                           const std::vector<Rgb>& picture,
                                           platform::window::PictureRect where) {
    // A missing or incomplete screenshot counts as a difference, so it can't pass for a match.
    if (shot.pixels.size() != static_cast<std::size_t>(shot.width * shot.height) ||
        shot.pixels.empty()) {
        return "no screenshot";
    }
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            bool inside = x >= where.x && x < where.x + where.width && y >= where.y &&
                          y < where.y + where.height;
            // Integer division repeats pixels when enlarging and skips some when reducing: at 1280
            // wide, x = 2 and 3 both read picture column 1; at 400 wide, x = 1 and 2 read columns
            // 1 and 3. A rectangle of zero width has no inside, so the division is never reached
            // with it.
            int pictureX = inside ? (x - where.x) * WIDTH / where.width : 0;
            int pictureY = inside ? (y - where.y) * HEIGHT / where.height : 0;
            Rgb wanted =
                inside ? picture[static_cast<std::size_t>(pictureY * WIDTH + pictureX)] : BLACK;
            if (shot.at(x, y) != wanted) {
                Rgb got = shot.at(x, y);
                std::ostringstream text;
                text << "pixel (" << x << ", " << y << ") of the window";
                if (inside) {
                    text << ", (" << pictureX << ", " << pictureY << ") of the picture";
                }
                text << ", is " << int{got.red} << "," << int{got.green} << "," << int{got.blue}
                     << " instead of " << int{wanted.red} << "," << int{wanted.green} << ","
                     << int{wanted.blue};
                return text.str();
            }
        }
    }
    return std::nullopt;
}

}  // namespace testing_support

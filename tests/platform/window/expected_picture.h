// What the window should show, worked out from the font table and the palette on their own,
// and the comparison of a screenshot with it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_screen.h"
#include "platform/vga_palette.h"
#include "platform/window/picture_fit.h"
#include "platform/window/screenshot.h"

namespace testing_support {

struct CursorCell {
    int row = 1;
    int column = 1;
};

// The 80 x 25 cells of a text screen, row by row, and where its cursor is.
struct TextCells {
    std::vector<platform::Cell> cells;
    CursorCell cursor;
    const platform::Cell& at(int row, int column) const {
        return cells[static_cast<std::size_t>((row - 1) * platform::TextScreen::COLUMNS +
                                              (column - 1))];
    }
};

TextCells cellsOf(const platform::TextScreen& screen);
// The cells of a text mode dump file's text; nothing when it is not one.
std::optional<TextCells> cellsOfDump(std::string_view dump);

// 640 x 480: the cells drawn in the middle 400 rows, the cursor's two lines, black elsewhere.
std::vector<platform::Rgb> expectedTextPicture(const TextCells& cells, bool cursorShown);
// 640 x 480 colour indices in the VGA palette.
std::vector<platform::Rgb> expectedGraphicsPicture(std::span<const std::uint8_t> indices);

// The first pixel where the screenshot differs from the picture drawn at `where` (every pixel
// of the screenshot, black around the picture), described; nothing when they match.
std::optional<std::string> firstDifference(const platform::window::Screenshot& shot,
                                           const std::vector<platform::Rgb>& picture,
                                           platform::window::PictureRect where);

}  // namespace testing_support

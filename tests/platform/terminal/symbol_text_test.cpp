#include "platform/terminal/symbol_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp866_literal.h"
#include "platform/graphics_screen.h"

namespace {

using platform::DosColour;
using platform::GraphicsScreen;
using platform::terminal::pictureLayout;
using platform::terminal::PictureMode;
using platform::terminal::placeText;
using platform::terminal::withoutText;

// The text of a plot: a label at the top, the parameter, status and step lines at the bottom.
class TerminalSymbolText : public ::testing::Test {
  protected:
    TerminalSymbolText() {
        graphics.enterGraphicsMode();
        print(1, 40, "Up");
        print(26, 6, "0         Parameter");
        print(27, 1, "12A Система Координат"_cp866);
        print(28, 1, "NRM 100 200");
    }

    void print(int row, int column, std::string_view text) {
        graphics.text().locate(row, column);
        graphics.text().print(text);
    }

    platform::TextScreen textMode;
    GraphicsScreen graphics{textMode};
};

TEST_F(TerminalSymbolText, EveryTextRowGetsARowOfItsOwn) {
    struct Case {
        int columns;
        int rows;
        std::vector<int> cellRows;  // of text rows 1, 26, 27 and 28
        int columnOfTextColumn40;
    };
    const Case cases[] = {
        {80, 25, {0, 21, 22, 23}, 39},  // 27 and 28 fall on one row: 28 goes one lower
        {80, 30, {0, 25, 26, 27}, 39},
        {200, 60, {1, 51, 53, 55}, 79},  // 160 x 60 cells
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + " x " + std::to_string(c.rows));
        auto placed =
            placeText(graphics.text(), pictureLayout(PictureMode::Symbols, {c.columns, c.rows}));
        std::vector<int> rows;
        for (const auto& character : placed) {
            if (rows.empty() || rows.back() != character.row) {
                rows.push_back(character.row);
            }
        }
        EXPECT_EQ(rows, c.cellRows);
        ASSERT_FALSE(placed.empty());
        EXPECT_EQ(placed.front().column, c.columnOfTextColumn40);
        EXPECT_EQ(placed.front().cell.character, 'U');
    }
}

TEST_F(TerminalSymbolText, FewRowsShowWhatFits) {
    platform::terminal::PictureLayout layout = pictureLayout(PictureMode::Symbols, {80, 25});
    layout.rows = 2;  // fewer rows than text rows with text
    auto placed = placeText(graphics.text(), layout);
    ASSERT_FALSE(placed.empty());
    EXPECT_EQ(placed.back().row, 1);
    EXPECT_EQ(placed.back().cell.character, 'r') << "the last of the parameter line";
}

TEST_F(TerminalSymbolText, GlyphsLeaveThePicture) {
    graphics.drawLine({0, 200}, {639, 200}, DosColour::Yellow);
    std::vector<std::uint8_t> pixels = withoutText(graphics.pixels(), graphics.text());
    auto at = [&](int x, int y) {
        return pixels[static_cast<std::size_t>(y * GraphicsScreen::WIDTH + x)];
    };
    int lit = 0;
    for (int y = 25 * 16; y < 28 * 16; ++y) {
        for (int x = 0; x < GraphicsScreen::WIDTH; ++x) {
            lit += at(x, y) != 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(lit, 0);
    EXPECT_EQ(at(300, 200), 14) << "the rest of the picture stays";
}

}  // namespace

namespace {

TEST_F(TerminalSymbolText, WordsKeepTheirLettersTogetherInAWiderPicture) {
    // 160 x 60 cells: two cells a text column, but "Система" stays one word and the wider gap
    // before "Координат" is still there.
    auto placed = placeText(graphics.text(), pictureLayout(PictureMode::Symbols, {200, 60}));
    auto status = std::find_if(placed.begin(), placed.end(), [](const auto& character) {
        return character.cell.character == '1';
    });
    ASSERT_NE(status, placed.end());
    std::vector<int> columns;
    for (const auto& character : placed) {
        if (character.row == status->row) {
            columns.push_back(character.column);
        }
    }
    ASSERT_GE(columns.size(), 11u);
    // "12A" and "Система" with one blank between them: side by side, one blank kept.
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(columns[i], columns[i - 1] + 1) << i;
    }
    EXPECT_EQ(columns[3], columns[2] + 2);
    for (std::size_t i = 4; i < 10; ++i) {
        EXPECT_EQ(columns[i], columns[i - 1] + 1) << i;
    }
}

}  // namespace

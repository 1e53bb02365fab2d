/*
 * Keeps the cells row after row in one vector and writes them at a cursor that may stand one past
 * the last column. Text goes through putCharacter, which wraps by lineFeed, which in turn scrolls
 * on the last row. The painter is called after the cells have changed. lineFeed and scrollUp do
 * not count a revision themselves; their callers do.
 */
#include "platform/text_screen.h"

#include <algorithm>

namespace platform {

TextScreen::TextScreen(int rows, CellPainter* painter)
    : rows_(rows), painter_(painter), cells_(static_cast<std::size_t>(rows * COLUMNS)) {
    // Calls the painter's cleared() already during construction, so the painter must be ready by
    // then.
    clear();
}

const Cell& TextScreen::cellAt(int row, int column) const {
    return cells_[static_cast<std::size_t>((row - 1) * COLUMNS + (column - 1))];
}

void TextScreen::clear() {
    std::fill(cells_.begin(), cells_.end(), Cell{' ', colourNumber(colour_)});
    row_ = 1;
    column_ = 1;
    if (painter_ != nullptr) {
        painter_->cleared();
    }
    touch();
}

void TextScreen::locate(int row, int column) {
    row_ = std::clamp(row, 1, rows_);
    column_ = std::clamp(column, 1, COLUMNS);
    touch();
}

void TextScreen::setCursorVisible(bool visible) {
    cursorVisible_ = visible;
    touch();
}

void TextScreen::scrollUp() {
    std::copy(cells_.begin() + COLUMNS, cells_.end(), cells_.begin());
    std::fill(cells_.end() - COLUMNS, cells_.end(), Cell{' ', colourNumber(colour_)});
    if (painter_ != nullptr) {
        painter_->scrolledUp();
    }
}

void TextScreen::lineFeed() {
    column_ = 1;
    if (row_ == rows_) {
        scrollUp();
    } else {
        ++row_;
    }
}

void TextScreen::putCharacter(unsigned char character) {
    // The wrap waits for the next character, so filling the last cell of the bottom row does not
    // scroll yet.
    if (column_ > COLUMNS) {
        lineFeed();
    }
    Cell& cell = cells_[static_cast<std::size_t>((row_ - 1) * COLUMNS + (column_ - 1))];
    cell = Cell{character, colourNumber(colour_)};
    if (painter_ != nullptr) {
        painter_->cellWritten(row_, column_, cell);
    }
    ++column_;
    touch();
}

void TextScreen::print(std::string_view text) {
    // At column 75 there is room for 6 characters, so 7 start on the next line; at column 81 the
    // room is 0.
    int room = COLUMNS - column_ + 1;
    if (column_ > 1 && static_cast<int>(text.size()) > room) {
        lineFeed();
    }
    for (char character : text) {
        putCharacter(static_cast<unsigned char>(character));
    }
    touch();
}

void TextScreen::newLine() {
    lineFeed();
    touch();
}

void TextScreen::advanceToColumn(int column) {
    column = std::clamp(column, 1, COLUMNS);
    if (column_ > column) {
        lineFeed();
    }
    while (column_ < column) {
        putCharacter(' ');
    }
    touch();
}

void TextScreen::nextPrintZone() {
    int zeroBased = column_ - 1;
    // From column 20 the zone starts at 28 counted from zero, so blanks run up to column 29. From
    // column 60 it would start at 70 and end at 84, past 80, hence the line feed.
    int zoneStart = (zeroBased / PRINT_ZONE_WIDTH + 1) * PRINT_ZONE_WIDTH;
    if (zoneStart + PRINT_ZONE_WIDTH > COLUMNS) {
        lineFeed();
    } else {
        while (column_ - 1 < zoneStart) {
            putCharacter(' ');
        }
    }
    touch();
}

void TextScreen::moveBack(int columns) {
    // After column 80 was written column_ is 81, so one step back lands on the character just
    // written.
    column_ = std::max(1, column_ - columns);
    touch();
}

}  // namespace platform

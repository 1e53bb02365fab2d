/*
 * Places text by the cursor position: on a line of its own, or cut short or held back when too few
 * cells are left in the row.
 */
#include "shell/screen_rows.h"

namespace shell {

void startOwnLine(platform::TextScreen& screen) {
    if (!screen.atLineStart()) {
        screen.newLine();
    }
}

void printOwnLine(platform::TextScreen& screen, int column, std::string_view text) {
    startOwnLine(screen);
    screen.advanceToColumn(column);
    screen.print(text);
    screen.newLine();
}

void printWithinRow(platform::TextScreen& screen, std::string_view text) {
    // Counts the cursor's own cell too; just past the last column it is 0 and nothing is printed.
    const int room = platform::TextScreen::COLUMNS + 1 - screen.rawColumn();
    if (room > 0 && !text.empty()) {
        screen.print(text.substr(0, static_cast<std::size_t>(room)));
    }
}

bool printWithinRows(platform::TextScreen& screen, std::string_view item, int lastRow) {
    const int last = lastRow == 0 ? screen.rows() : lastRow;
    const int room = platform::TextScreen::COLUMNS + 1 - screen.rawColumn();
    // An item may wrap from an earlier row; on the last one it must fit.
    if (screen.cursorRow() > last ||
        (screen.cursorRow() == last && static_cast<int>(item.size()) > room)) {
        return false;
    }
    screen.print(item);
    return true;
}

}  // namespace shell

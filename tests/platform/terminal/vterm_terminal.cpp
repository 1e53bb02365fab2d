/*
 * Wraps libvterm as a terminal without a window: feed takes the bytes a program writes, and the
 * other methods read back cells, text and cursor. Rows and columns count from 1 here and from 0 in
 * libvterm, so positions are shifted on the way in and out.
 */
#include "vterm_terminal.h"

#include <string>

#include "platform/cp866.h"

namespace terminal_test {

VtermTerminal::VtermTerminal(int rows, int columns)
    : vterm_(vterm_new(rows, columns)),
      screen_(vterm_obtain_screen(vterm_)),
      rows_(rows),
      columns_(columns) {
    vterm_set_utf8(vterm_, 1);
    // Set before the reset below, so that the cursor visibility the reset reports reaches
    // cursorVisible_. libvterm keeps both pointers, so callbacks_ and this object have to stay
    // where they are.
    callbacks_.settermprop = &VtermTerminal::onTermProp;
    vterm_screen_set_callbacks(screen_, &callbacks_, this);
    vterm_screen_enable_altscreen(screen_, 1);
    vterm_screen_reset(screen_, 1);
}

VtermTerminal::~VtermTerminal() {
    // The screen belongs to vterm_ and is freed with it.
    vterm_free(vterm_);
}

void VtermTerminal::feed(std::string_view bytes) {
    // A sequence cut off at the end of one feed goes on in the next, as the parser keeps its
    // state.
    vterm_input_write(vterm_, bytes.data(), bytes.size());
    vterm_screen_flush_damage(screen_);
}

VTermScreenCell VtermTerminal::cellAt(int row, int column) const {
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
    return cell;
}

char32_t VtermTerminal::characterAt(int row, int column) const {
    char32_t character = cellAt(row, column).chars[0];
    // A cell that was not written to holds 0, which counts as a blank.
    return character == 0 ? U' ' : character;
}

VTermColor VtermTerminal::foregroundAt(int row, int column) const {
    return cellAt(row, column).fg;
}

VTermColor VtermTerminal::backgroundAt(int row, int column) const {
    return cellAt(row, column).bg;
}

std::string VtermTerminal::rowText(int row) const {
    std::string text;
    for (int column = 1; column <= columns_; ++column) {
        platform::appendUtf8(text, characterAt(row, column));
    }
    // In a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is empty.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// One blank joins the words, also from row to row, so a sentence that wraps between words can be
// searched for whole.
std::string VtermTerminal::words() const {
    std::string words;
    for (int row = 1; row <= rows_; ++row) {
        std::string text = rowText(row);
        for (std::size_t start = text.find_first_not_of(' '); start != std::string::npos;) {
            std::size_t end = text.find(' ', start);
            if (!words.empty()) {
                words += ' ';
            }
            words.append(text, start, end == std::string::npos ? end : end - start);
            start = end == std::string::npos ? end : text.find_first_not_of(' ', end);
        }
    }
    return words;
}

int VtermTerminal::cursorRow() const {
    VTermPos position;
    vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
    return position.row + 1;
}

int VtermTerminal::cursorColumn() const {
    VTermPos position;
    vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
    return position.col + 1;
}

int VtermTerminal::onTermProp(VTermProp prop, VTermValue* value, void* self) {
    if (prop == VTERM_PROP_CURSORVISIBLE) {
        static_cast<VtermTerminal*>(self)->cursorVisible_ = value->boolean != 0;
    }
    return 1;
}

}  // namespace terminal_test

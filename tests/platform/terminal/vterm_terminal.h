// A terminal emulated in memory: the bytes a front end writes go in, and the cells, colours
// and cursor that a real terminal would show come out.
#pragma once

#include <vterm.h>

#include <string>
#include <string_view>

namespace terminal_test {

class VtermTerminal {
  public:
    explicit VtermTerminal(int rows = 25, int columns = 80);
    ~VtermTerminal();
    VtermTerminal(const VtermTerminal&) = delete;
    VtermTerminal& operator=(const VtermTerminal&) = delete;

    void feed(std::string_view bytes);

    // Rows and columns from 1, as on the text screen. A cell never written reads as a blank.
    char32_t characterAt(int row, int column) const;
    VTermColor foregroundAt(int row, int column) const;
    VTermColor backgroundAt(int row, int column) const;
    // The row's characters in UTF-8, trailing blanks dropped.
    std::string rowText(int row) const;
    // The words of all rows joined by single blanks, as a reader takes in the whole screen.
    std::string words() const;
    int cursorRow() const;
    int cursorColumn() const;
    bool cursorVisible() const { return cursorVisible_; }

  private:
    VTermScreenCell cellAt(int row, int column) const;
    static int onTermProp(VTermProp prop, VTermValue* value, void* self);

    VTerm* vterm_;
    VTermScreen* screen_;
    VTermScreenCallbacks callbacks_{};
    int rows_;
    int columns_;
    bool cursorVisible_ = true;
};

}  // namespace terminal_test

// A PMD file that came from elsewhere, or was edited by hand, made the program's own text
// before its columns are read: UTF-8 turned into code page 866, tabs expanded, and every value
// checked, so that nothing is read in silence as something else.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "specimens/pmd_layout.h"

namespace specimens {

// Why a file's lines cannot be taken, and at which line (counted from 1).
struct PmdProblem {
    std::size_t lineNumber = 0;
    std::string reason;  // in code page 866, for the operator: "СТРОКА 4, Xc: НЕ ЧИСЛО ..."
    std::string detail;  // the reason after its line, for messages that name the line themselves
};

// Valid UTF-8 with characters beyond ASCII. Code page 866 text hardly ever is: its capital
// letters, but Ё, cannot start a UTF-8 character, and the program writes typed text in
// capitals; a file that is gets taken as UTF-8.
bool isUtf8Text(std::string_view text);

// A file that is valid UTF-8 with characters beyond ASCII is taken as UTF-8 and turned into
// code page 866; every other file is code page 866 already. Tabs in line 2 and in the columns
// of the data lines go to the next 8-column stop (a tab typed into the remark or a comment
// stays). A character that code page 866 lacks makes the file unusable.
std::optional<PmdProblem> toProgramText(std::vector<std::string>& lines);

// A field of line 2 that holds text but not one number (the data lines are checked as they
// are read, readCheckedPmdDataLine).
std::optional<PmdProblem> unreadableHeader(const std::vector<std::string>& lines);
// The problem of such a field at a line.
PmdProblem unreadableValueAt(std::size_t lineNumber, const UnreadableValue& value);

}  // namespace specimens

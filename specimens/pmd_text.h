// A PMD file that came from elsewhere, or was edited by hand, made the program's own text
// before its columns are read: UTF-8 turned into code page 866, tabs expanded, and every value
// checked, so that nothing is read in silence as something else. The same rule of encodings
// decides how the program writes a file, so that it reads back as written.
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
    // The reason after its line in English, for the commands, which name the line themselves:
    // "Xc: not a number \"1,65E-06\"" (a text quoted from the file stays code page 866).
    std::string detail;
};

enum class FileEncoding { Cp866, Utf8 };

// How a file's bytes are taken. A file that begins with the UTF-8 byte-order mark is UTF-8. A
// file that is not valid UTF-8, or holds nothing beyond ASCII, is code page 866. Valid UTF-8
// beyond ASCII is UTF-8 when code page 866 has each of its characters; when it lacks one, the
// bytes are code page 866 text if they are letters only (small Cyrillic letters as typed form
// UTF-8 by chance: "там" is E2 A0 AC, U+282C), and otherwise UTF-8 with a character the
// program cannot hold (box-drawing bytes come from UTF-8 Cyrillic and Latin, not from typing).
FileEncoding fileEncoding(const std::vector<std::string>& lines);

// The lines in the bytes the file gets: as they are, in code page 866, when they are taken so;
// otherwise (text typed that would be taken for UTF-8) in UTF-8 after a byte-order mark.
std::vector<std::string> encodedForFile(std::vector<std::string> lines);

// A line of code page 866 in UTF-8, to be added to a file that is taken as UTF-8.
std::string utf8Line(std::string_view line);

bool beyondAscii(std::string_view line);

// The file's lines made code page 866 (fileEncoding). Tabs in line 2 and in the columns of the
// data lines go to the next 8-column stop; a tab typed into the remark or a comment stays, and
// so does one in a step label of a line whose other columns are the program's own. A
// character that code page 866 lacks makes the file unusable.
std::optional<PmdProblem> toProgramText(std::vector<std::string>& lines);

// A field of line 2 (`headerLine`) that holds text but not one number (the data lines are checked
// as they are read, readCheckedPmdDataLine).
std::optional<PmdProblem> unreadableHeader(std::string_view headerLine);
// The problem of such a field at a line.
PmdProblem unreadableValueAt(std::size_t lineNumber, const UnreadableValue& value);
// The problem of a data line that is not a whole one (LineCutShort).
PmdProblem notWholeLineAt(std::size_t lineNumber);
// The problem of a data line whose values are out of their columns (ValuesOutOfColumns).
PmdProblem outOfColumnsAt(std::size_t lineNumber);

}  // namespace specimens

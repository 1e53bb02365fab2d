// Which specimen numbers can name their files.
#pragma once

#include <string_view>

namespace specimens {

// A new specimen number must be a plain DOS file name without its extension: not empty, no
// blank, point, path separator, wildcard, control character or other character that DOS
// refuses in names, and not the name of a device (CON, PRN, AUX, NUL, CLOCK$, COM1 to COM9,
// LPT1 to LPT9), so that its files are exactly "NUMBER.pmd" and "NUMBER.kly" in the
// working directory.
bool isPlainFileName(std::string_view name);

// A name found in the working directory that the program can open again by the same name:
// not empty, no path separator and no control character.
bool isListableName(std::string_view name);

}  // namespace specimens

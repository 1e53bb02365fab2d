// What the analysis commands share: their messages, the words of their options and the
// numbers of their lines for people.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sites/interpretation.h"

namespace app {

// "jr4lab COMMAND: TEXT" on the error output, its control characters shown escaped (a name
// or a line of a file may hold them); returns `status`.
int commandFailure(std::string_view command, std::string_view text, int status);
void commandNote(std::string_view command, std::string_view text);

// UTF-8 text with its control characters written out, so that the terminal shows them instead
// of acting on them: "a\tb", "\x1b[2J".
std::string escapedControls(std::string_view utf8);

// "1 fit", "2 fits".
std::string counted(std::size_t count, std::string_view thing);

// --coords (bedding when not given) and a component name from the command line, in code
// page 866; nothing when unusable.
std::optional<specimens::CoordinateSystem> coordinatesOption(
    const std::optional<std::string>& value);
std::optional<std::string> componentOption(const std::optional<std::string>& value);
// Why componentOption refused a value: "--component names a component, not an empty name".
std::string componentRefusal(const std::optional<std::string>& value);

// A number for people, with `decimals` after the point.
std::string fixed(double value, int decimals = 1);

}  // namespace app

// The yes/no question of every screen: the question, the keys Y/N and the marks around them as
// that screen lays them out, then the key choice with its default. Each screen keeps its layout
// as a named constant beside it. Every text is printed as one item of the console, so that a
// question near the end of a row wraps as it always did.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/dos_colour.h"
#include "platform/platform.h"

namespace shell {

struct YesNoLayout {
    bool newLineFirst = false;
    int column = 0;  // advanced to before the question unless 0
    platform::DosColour questionColour = platform::DosColour::Brown;
    std::string_view keys = {};  // "Y/N", "[Y/N]", " [Y/N] "
    platform::DosColour keysColour = platform::DosColour::LightGreen;
    std::string_view closing = {};  // after the keys, in the question's colour: "] ? ", "? ", "]"
    std::string_view tail = {};     // after the closing, in a colour of its own: " ?"
    platform::DosColour tailColour = platform::DosColour::Brown;
};

enum class YesNoDefault { Yes, No };

// True for Y. Enter keeps the default; any other key shows as the default until Y or N.
bool askYesNo(platform::Platform& platform, std::string_view question, const YesNoLayout& layout,
              YesNoDefault answer);

// The questions whose answer is kept as a flag of the program state, -1 for yes and 0 for no,
// the flag's value being the default: "question[Y/N]" on a new line. Returns the flag.
std::int16_t askYesNoFlag(platform::Platform& platform, std::string_view question,
                          std::int16_t& flag);

}  // namespace shell

/*
 * Chooses true colour when either variable announces it, and falls back to sixteen colours
 * otherwise.
 */
#include "platform/terminal/colour_mode.h"

#include <string_view>

namespace platform::terminal {

ColourMode colourModeFor(const char* colorterm, const char* term) {
    // A string_view must not be built from null, so a missing variable counts as empty.
    std::string_view announced = colorterm != nullptr ? colorterm : "";
    std::string_view name = term != nullptr ? term : "";
    // terminfo names a true-colour terminal "-direct" (xterm-direct, kitty-direct).
    if (announced == "truecolor" || announced == "24bit" ||
        name.find("direct") != std::string_view::npos) {
        return ColourMode::TrueColour;
    }
    return ColourMode::Sixteen;
}

}  // namespace platform::terminal

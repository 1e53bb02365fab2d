/*
 * Chooses how pictures are shown from environment variables alone, without asking the terminal
 * anything. The process's own environment is copied into a list and judged by the same function
 * that takes any list.
 */
#include "platform/terminal/picture_mode.h"

#include <unistd.h>

#include <algorithm>
#include <string_view>

#include "platform/terminal/sixel_module.h"

namespace platform::terminal {

namespace {

// The '=' must follow the name directly, so "TMUX_PANE=1" does not count as TMUX, while "TMUX="
// with no value does. The size test keeps that index inside the entry.
bool isSet(const std::vector<std::string>& environment, std::string_view name) {
    return std::any_of(environment.begin(), environment.end(), [&](const std::string& entry) {
        return entry.size() > name.size() && entry.compare(0, name.size(), name) == 0 &&
               entry[name.size()] == '=';
    });
}

}  // namespace

PictureMode pictureModeFor(const std::vector<std::string>& environment) {
    if (isSet(environment, "TMUX") || isSet(environment, "STY")) {
        return PictureMode::Symbols;
    }
    // The database of terminals is libchafa's, in the sixel module; without it, symbols.
    std::string noModule;
    const SixelModule* sixels = sixelModule(noModule);
    return sixels != nullptr ? sixels->knownPictureMode(environment) : PictureMode::Symbols;
}

PictureMode detectPictureMode() {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        environment.emplace_back(*entry);
    }
    return pictureModeFor(environment);
}

}  // namespace platform::terminal

/*
 * Picks how pictures are shown from the environment variables alone, without asking the terminal.
 * chafa's terminal database judges them, and symbols remain the choice when it reports neither
 * image protocol.
 */
#include "platform/terminal/picture_mode.h"

#include <chafa.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>

namespace platform::terminal {

namespace {

bool isSet(const std::vector<std::string>& environment, std::string_view name) {
    return std::any_of(environment.begin(), environment.end(), [&](const std::string& entry) {
        // The '=' must follow directly, so that a longer name beginning with "TMUX" does not
        // count.
        return entry.size() > name.size() && entry.compare(0, name.size(), name) == 0 &&
               entry[name.size()] == '=';
    });
}

}  // namespace

PictureMode pictureModeFor(const std::vector<std::string>& environment) {
    // tmux and screen set these and stand between the program and the terminal, so they are ruled
    // out before chafa is asked.
    if (isSet(environment, "TMUX") || isSet(environment, "STY")) {
        return PictureMode::Symbols;
    }
    std::vector<char*> entries;
    entries.reserve(environment.size() + 1);
    for (const std::string& entry : environment) {
        entries.push_back(const_cast<char*>(entry.c_str()));  // read, never written
    }
    // A null ends the list, as in environ.
    entries.push_back(nullptr);
    ChafaTermInfo* info = chafa_term_db_detect(chafa_term_db_get_default(), entries.data());
    PictureMode mode = PictureMode::Symbols;
    // Kitty is tested first and wins where both are offered.
    if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1)) {
        mode = PictureMode::Kitty;
    } else if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_SIXELS)) {
        mode = PictureMode::Sixel;
    }
    chafa_term_info_unref(info);
    return mode;
}

PictureMode detectPictureMode() {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        environment.emplace_back(*entry);
    }
    return pictureModeFor(environment);
}

}  // namespace platform::terminal

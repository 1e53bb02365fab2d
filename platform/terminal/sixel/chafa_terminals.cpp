// The pictures a terminal shows, as libchafa's database of terminals knows it from the
// environment (TERM and the variables the terminals set).
#include <chafa.h>

#include "platform/terminal/sixel/chafa_terminals.h"

namespace platform::terminal {

PictureMode chafaPictureMode(const std::vector<std::string>& environment) {
    std::vector<char*> entries;
    entries.reserve(environment.size() + 1);
    for (const std::string& entry : environment) {
        entries.push_back(const_cast<char*>(entry.c_str()));  // read, never written
    }
    entries.push_back(nullptr);
    ChafaTermInfo* info = chafa_term_db_detect(chafa_term_db_get_default(), entries.data());
    PictureMode mode = PictureMode::Symbols;
    if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1)) {
        mode = PictureMode::Kitty;
    } else if (chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_SIXELS)) {
        mode = PictureMode::Sixel;
    }
    chafa_term_info_unref(info);
    return mode;
}

}  // namespace platform::terminal

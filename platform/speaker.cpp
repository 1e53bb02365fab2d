/*
 * Tunes are parsed against one MusicState kept between calls; beeps bypass it.
 */
#include "platform/speaker.h"

namespace platform {

void Speaker::play(std::string_view tune) {
    sink_.play(parseMusic(tune, state_));
}

void Speaker::beep() {
    sink_.beep();
}

}  // namespace platform

// The services the program calls. app/ builds one Platform from the launch options; tests
// build one from headless twins.
#pragma once

#include "platform/bench.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/graphics_screen.h"
#include "platform/keyboard.h"
#include "platform/ports.h"
#include "platform/speaker.h"
#include "platform/text_screen.h"

namespace platform {

struct Platform {
    TextScreen& screen;
    GraphicsScreen& graphics;
    Keyboard& keyboard;
    Speaker& speaker;
    const Clock& clock;
    Files& files;
    Ports& ports;
    Bench& bench;
};

}  // namespace platform

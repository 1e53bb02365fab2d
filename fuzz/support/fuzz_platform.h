// A headless platform for the fuzz targets: the keys come from the fuzz input, the files from
// memory, the read-out is the simulated one, and the speaker is silent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/clock.h"
#include "platform/graphics_screen.h"
#include "platform/headless/script_keyboard.h"
#include "platform/instrument/instrument.h"
#include "platform/platform.h"
#include "platform/silent_sound.h"
#include "platform/speaker.h"
#include "platform/text_screen.h"
#include "support/memory_files.h"

namespace fuzzing {

// One key a byte; a zero byte and the byte after it are an extended key with that scan code.
std::vector<platform::headless::ScriptItem> keysFromBytes(std::span<const std::uint8_t> bytes);

// Built once for a whole fuzz run (its graphics screen is costly to make) and started afresh
// for each input.
class FuzzPlatform {
  public:
    explicit FuzzPlatform(std::vector<platform::headless::ScriptItem> keys);
    // New keys and a cleared screen.
    void restart(std::vector<platform::headless::ScriptItem> keys);

    platform::TextScreen screen;
    platform::GraphicsScreen graphics{screen};
    platform::headless::ScriptKeyboard keyboard;
    platform::SilentSound sound;
    platform::Speaker speaker{sound};
    platform::FixedClock clock{{2026, 12, 22, 9, 30}};
    MemoryFiles files;
    platform::instrument::Instrument instrument;
    platform::Platform platform;
};

}  // namespace fuzzing

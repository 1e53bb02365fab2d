/*
 * Turns fuzz bytes into key presses and ties the headless devices into one platform. Between
 * inputs the keyboard and the text screen are reset, while files put into the memory store stay
 * there.
 */
#include "support/fuzz_platform.h"

#include <variant>

namespace fuzzing {

using platform::DosColour;

namespace {

// The colour the program starts in.
constexpr DosColour DEFAULT_COLOUR = DosColour::LightGray;

platform::instrument::Instrument simulatedInstrument() {
    return std::get<platform::instrument::Instrument>(
        platform::instrument::openInstrument("sim", 0));
}

}  // namespace

std::vector<platform::headless::ScriptItem> keysFromBytes(std::span<const std::uint8_t> bytes) {
    std::vector<platform::headless::ScriptItem> keys;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        platform::Key key = platform::Key::character(bytes[i]);
        // The bytes 0, 59 make one key with scan code 59. A zero as the last byte has no partner
        // and stays a plain character 0.
        if (bytes[i] == 0 && i + 1 < bytes.size()) {
            key.scan = bytes[++i];
        }
        keys.push_back({platform::headless::ScriptItem::Kind::Press, key});
    }
    return keys;
}

// Members are built in the order the class declares them, so platform must stay last: it is made
// from the others and dereferences the instrument's ports and bench.
FuzzPlatform::FuzzPlatform(std::vector<platform::headless::ScriptItem> keys)
    : keyboard(std::move(keys)),
      instrument(simulatedInstrument()),
      platform{screen, graphics, keyboard,          speaker,
               clock,  files,    *instrument.ports, *instrument.bench} {}

void FuzzPlatform::restart(std::vector<platform::headless::ScriptItem> keys) {
    keyboard = platform::headless::ScriptKeyboard(std::move(keys));
    screen.setColour(DEFAULT_COLOUR);
    screen.clear();
}

}  // namespace fuzzing

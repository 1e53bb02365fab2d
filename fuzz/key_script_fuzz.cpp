// The bytes are a key script; the keys it parses to are then read through the script keyboard.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "platform/headless/key_script.h"
#include "platform/headless/script_keyboard.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto parsed = platform::headless::parseKeyScript(
        std::string_view(reinterpret_cast<const char*>(data), size));
    auto* items = std::get_if<std::vector<platform::headless::ScriptItem>>(&parsed);
    if (items == nullptr) {
        return 0;
    }
    platform::headless::ScriptKeyboard keyboard(std::move(*items), [] {});
    while (keyboard.keysLeft() > 0) {
        keyboard.readKey();
    }
    return 0;
}

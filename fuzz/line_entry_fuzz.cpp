// The bytes are the operator's keys (see keysFromBytes); the first one picks the reader: a
// text, number or integer field, on the line or not, or the number and integer questions.
// The reader is asked again and again until the keys run out.
#include <cstddef>
#include <cstdint>
#include <span>

#include "shell/line_entry.h"
#include "shell/prompts.h"
#include "support/fuzz_platform.h"

namespace {

void readUntilKeysEnd(platform::Platform& platform, std::uint8_t reader) {
    const bool stayOnLine = (reader & 1) != 0;
    float number = 0;
    std::int16_t integer = 0;
    for (;;) {
        switch ((reader >> 1) % 5) {
            case 0:
                shell::readField<std::string>(platform, stayOnLine);
                break;
            case 1:
                shell::readField<float>(platform, stayOnLine);
                break;
            case 2:
                shell::readField<std::int16_t>(platform, stayOnLine);
                break;
            case 3:
                shell::enterNumber(platform, "Number", number);
                break;
            default:
                shell::enterInteger(platform, "Integer", integer);
                break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    static fuzzing::FuzzPlatform fuzz({});
    fuzz.restart(fuzzing::keysFromBytes(std::span(data + 1, size - 1)));
    try {
        readUntilKeysEnd(fuzz.platform, data[0]);
    } catch (const platform::headless::KeyScriptEnded&) {
    }
    return 0;
}

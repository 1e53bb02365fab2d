// The bytes are what a terminal sends; the first one says after which of the bytes, in turn,
// the operator paused (bit n set: a pause after bytes n, n + 8, ...) so that a lone Esc times
// out there. Every byte must end in a key or be dropped once the last Esc, or an answer of the
// terminal left unended, timed out.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/terminal/key_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    constexpr std::int64_t PAUSE_MS = platform::terminal::KeyDecoder::ESC_TIMEOUT_MS * 2;
    const std::uint8_t pauses = data[0];
    platform::terminal::KeyDecoder decoder;
    std::int64_t nowMs = 0;
    std::size_t keys = 0;
    for (std::size_t i = 1; i < size; ++i) {
        decoder.add(data[i], nowMs);
        ++nowMs;
        if ((pauses >> (i % 8)) & 1) {
            nowMs += PAUSE_MS;
        }
        if (auto deadline = decoder.deadlineMs(); deadline && *deadline <= nowMs) {
            decoder.timeout(nowMs);
        }
        while (decoder.take()) {
            ++keys;
        }
    }
    // Long enough for a terminal's answer left unended to be dropped, too.
    nowMs += PAUSE_MS + platform::terminal::KeyDecoder::ANSWER_TIMEOUT_MS;
    decoder.timeout(nowMs);
    while (decoder.take()) {
        ++keys;
    }
    if (decoder.deadlineMs() || keys > size) {
        std::abort();
    }
    return 0;
}

/*
 * Sends the terminal one combined query and feeds all that comes back through the key decoder,
 * which keeps the replies apart from typed keys. The wait ends when the device attributes are
 * decoded; they are asked for last, so a kitty reply should be in by then. The answers collected
 * up to that point decide the mode, also after a timeout.
 */
#include "platform/terminal/picture_query.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>

namespace platform::terminal {

std::optional<PictureMode> pictureModeFromAnswers(const TerminalAnswers& answers) {
    if (answers.kittyGraphics && answers.kittyGraphics->ends_with(";OK")) {
        return PictureMode::Kitty;
    }
    if (answers.deviceAttributes) {
        const std::vector<int>& attributes = *answers.deviceAttributes;
        // The first number is the terminal's class, not an attribute.
        bool sixel = std::find(attributes.begin() + 1, attributes.end(), 4) != attributes.end();
        return sixel ? PictureMode::Sixel : PictureMode::Symbols;
    }
    // Without device attributes, a kitty reply other than OK still proves that the terminal
    // answers, hence symbols rather than nothing.
    return answers.kittyGraphics ? std::optional(PictureMode::Symbols) : std::nullopt;
}

std::optional<PictureMode> askPictureMode(TerminalSession& session, KeyDecoder& decoder,
                                          int timeoutMs) {
    session.write(PICTURE_QUERY);
    // A single deadline for the whole wait: each pass polls only for the time left, so that typed
    // keys trickling in cannot prolong it.
    const std::int64_t deadline = steadyClockMs() + timeoutMs;
    while (!decoder.answers().deviceAttributes) {
        const std::int64_t left = deadline - steadyClockMs();
        pollfd ready{session.inputFd(), POLLIN, 0};
        if (left <= 0 || ::poll(&ready, 1, static_cast<int>(left)) <= 0) {
            break;
        }
        unsigned char bytes[256];
        ssize_t count = ::read(session.inputFd(), bytes, sizeof bytes);
        if (count <= 0) {
            break;
        }
        const std::int64_t arrivedMs = steadyClockMs();
        for (ssize_t index = 0; index < count; ++index) {
            decoder.add(bytes[index], arrivedMs);
        }
    }
    return pictureModeFromAnswers(decoder.answers());
}

}  // namespace platform::terminal

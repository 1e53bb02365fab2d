/*
 * Turns the terminal's input into keys, with a present before each wait. Bytes go from the session
 * into the decoder, and a finished key passes through waiting_ to the caller. As waitForKey leaves
 * its key there, a later readKey or pollKey returns that key first.
 */
#include "platform/terminal/terminal_keyboard.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <utility>

namespace platform::terminal {

TerminalKeyboard::TerminalKeyboard(TerminalSession& session, TerminalPresenter& presenter,
                                   KeyDecoder decoder)
    : session_(session), presenter_(presenter), bell_(session), decoder_(std::move(decoder)) {}

// waitForKey returns only with a key in waiting_, so the optional can be dereferenced; the
// exchange empties it, so that the key is handed out once.
Key TerminalKeyboard::readKey() {
    waitForKey();
    return *std::exchange(waiting_, std::nullopt);
}

std::optional<Key> TerminalKeyboard::pollKey() {
    presenter_.present();
    if (!waiting_) {
        readInput(false);
        waiting_ = decoder_.take();
    }
    return std::exchange(waiting_, std::nullopt);
}

void TerminalKeyboard::waitForKey() {
    presenter_.present();
    while (!waiting_) {
        // Taken before reading, as one read can bring several keys; otherwise poll would wait
        // while a decoded key lies ready.
        waiting_ = decoder_.take();
        if (!waiting_) {
            readInput(true);
            presenter_.present();  // a size change or a stop woke us
        }
    }
}

void TerminalKeyboard::readInput(bool wait) {
    int timeoutMs = wait ? -1 : 0;
    if (auto deadline = decoder_.deadlineMs(); deadline && wait) {
        // A deadline already past gives 0, since poll would take a negative timeout as waiting
        // without end.
        timeoutMs = static_cast<int>(std::max<std::int64_t>(*deadline - steadyClockMs(), 0));
    }
    // The redraw descriptor is only there to end the wait; the redraw itself is handled by the
    // next present.
    pollfd ready[2] = {{session_.inputFd(), POLLIN, 0}, {session_.redrawFd(), POLLIN, 0}};
    if (::poll(ready, 2, timeoutMs) > 0 && ready[0].revents != 0) {
        unsigned char bytes[256];
        ssize_t count = ::read(session_.inputFd(), bytes, sizeof bytes);
        // An interrupted or empty-handed read gives -1, for which the loop below adds nothing.
        if (count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN)) {
            std::exit(EXIT_FAILURE);
        }
        std::int64_t arrivedMs = steadyClockMs();
        for (ssize_t index = 0; index < count; ++index) {
            decoder_.add(bytes[index], arrivedMs);
        }
    }
    decoder_.timeout(steadyClockMs());
    if (presenter_.showsEnlargeRequest()) {
        dropUnseenKeys();
    }
}

// One beep for the whole batch, however many keys were dropped.
void TerminalKeyboard::dropUnseenKeys() {
    bool dropped = false;
    while (decoder_.take()) {
        dropped = true;
    }
    if (dropped) {
        bell_.beep();
    }
}

}  // namespace platform::terminal

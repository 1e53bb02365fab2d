/*
 * Turns the terminal's bytes into keys and pointer events. readBytes feeds the decoder, waitFor
 * moves the next decoded input into waiting_, and the public methods empty that slot, except
 * waitForKey, which leaves the key for the next read. Every wait presents the screen first and
 * again after each wake-up, so the size that decides whether keys are dropped is the one last
 * presented.
 */
#include "platform/terminal/terminal_keyboard.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <utility>

#include "platform/terminal/terminal_restore.h"

namespace platform::terminal {

TerminalKeyboard::TerminalKeyboard(TerminalSession& session, TerminalPresenter& presenter,
                                   KeyDecoder decoder)
    : session_(session), presenter_(presenter), bell_(session), decoder_(std::move(decoder)) {}

Key TerminalKeyboard::readKey() {
    waitFor(true);
    // waitFor(true) returns only with a key in waiting_, so std::get cannot throw here.
    return std::get<Key>(*std::exchange(waiting_, std::nullopt));
}

std::optional<Key> TerminalKeyboard::pollKey() {
    presenter_.present();
    if (waiting_ && std::holds_alternative<MouseReport>(*waiting_)) {
        waiting_.reset();
    }
    // A key left by waitForKey comes first, without a look at the terminal; otherwise one read
    // that does not wait must yield it.
    if (!waiting_) {
        readBytes(false);
        return decoder_.take();
    }
    return std::get<Key>(*std::exchange(waiting_, std::nullopt));
}

void TerminalKeyboard::waitForKey() {
    waitFor(true);
}

Input TerminalKeyboard::readInput() {
    for (;;) {
        waitFor(false);
        const DecodedInput input = *std::exchange(waiting_, std::nullopt);
        if (const Key* key = std::get_if<Key>(&input)) {
            return *key;
        }
        // A report that points at nothing is used up here, and the wait starts again.
        if (auto pointer = pointerOf(std::get<MouseReport>(input))) {
            return *pointer;
        }
    }
}

void TerminalKeyboard::reportPointer(bool on) {
    reportMouse(on);
}

void TerminalKeyboard::waitFor(bool keysOnly) {
    presenter_.present();
    for (;;) {
        // Callers that want keys take the slot as a Key, so a mouse report in it is discarded
        // first.
        if (keysOnly && waiting_ && std::holds_alternative<MouseReport>(*waiting_)) {
            waiting_.reset();
        }
        if (!waiting_) {
            if (keysOnly) {
                if (auto key = decoder_.take()) {
                    waiting_ = *key;
                }
            } else {
                waiting_ = decoder_.takeInput();
            }
        }
        if (waiting_) {
            return;
        }
        readBytes(true);
        presenter_.present();  // a size change or a stop woke us
    }
}

// A click beside the picture points at nothing; the wheel counts wherever it is turned.
std::optional<PointerEvent> TerminalKeyboard::pointerOf(const MouseReport& report) const {
    const auto cell = presenter_.cellInPicture(report.row, report.column);
    const bool wheel = report.button == PointerEvent::Button::WheelUp ||
                       report.button == PointerEvent::Button::WheelDown;
    if (!cell && !wheel) {
        return std::nullopt;
    }
    // A wheel turn beside the picture keeps the event's default position and reach.
    PointerEvent event{.button = report.button, .shift = report.shift};
    if (cell) {
        event.x = cell->x;
        event.y = cell->y;
        event.reachX = cell->halfWidth;
        event.reachY = cell->halfHeight;
    }
    return event;
}

void TerminalKeyboard::readBytes(bool wait) {
    int timeoutMs = wait ? -1 : 0;
    if (auto deadline = decoder_.deadlineMs(); deadline && wait) {
        // With a deadline at 1050 and the clock at 1020, poll waits 30 ms. A deadline already past
        // must give 0, as a negative timeout would make poll wait without end.
        timeoutMs = static_cast<int>(std::max<std::int64_t>(*deadline - steadyClockMs(), 0));
    }
    // The redraw descriptor only ends the wait; it is not read here.
    pollfd ready[2] = {{session_.inputFd(), POLLIN, 0}, {session_.redrawFd(), POLLIN, 0}};
    if (::poll(ready, 2, timeoutMs) > 0 && ready[0].revents != 0) {
        unsigned char bytes[256];
        ssize_t count = ::read(session_.inputFd(), bytes, sizeof bytes);
        // A count of 0 is the end of the input. After EINTR or EAGAIN the count is -1, so the loop
        // below adds nothing and the caller goes on.
        if (count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN)) {
            std::exit(EXIT_FAILURE);
        }
        std::int64_t arrivedMs = steadyClockMs();
        for (ssize_t index = 0; index < count; ++index) {
            decoder_.add(bytes[index], arrivedMs);
        }
    }
    // Also runs when no byte came, since that is how a wait for the deadline ends.
    decoder_.timeout(steadyClockMs());
    // Must come before the caller takes anything from the decoder, or an unseen key would get
    // through.
    if (presenter_.showsEnlargeRequest()) {
        dropUnseenKeys();
    }
}

void TerminalKeyboard::dropUnseenKeys() {
    bool dropped = false;
    while (decoder_.take()) {
        dropped = true;
    }
    // One beep, however many keys were dropped.
    if (dropped) {
        bell_.beep();
    }
}

}  // namespace platform::terminal

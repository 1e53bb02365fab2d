/*
 * Opens the terminal in steps, closing the pipe again if the last one fails: check the
 * descriptors, read the settings, make the pipe, then let holdTerminal switch the terminal over.
 * Its signal handlers write to one end of the pipe and takeRedraw empties the other, which brings
 * a resize or a continue out of the handler into ordinary code. The session owns the pipe but only
 * borrows the input and output descriptors.
 */
#include "platform/terminal/terminal_session.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/terminal/terminal_restore.h"

namespace platform::terminal {

namespace {

// Every key as it is typed, without echo; Ctrl-C, Ctrl-\ and Ctrl-Z keep their signals.
termios rawSettings(termios settings) {
    settings.c_iflag &=
        ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    settings.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | IEXTEN);
    settings.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
    settings.c_cflag |= CS8;
    // A blocking read waits for one byte and returns with it, without a timer.
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 0;
    return settings;
}

}  // namespace

std::unique_ptr<TerminalSession> TerminalSession::open(int inputFd, int outputFd,
                                                       std::string& error) {
    termios original{};
    if (!isatty(inputFd) || !isatty(outputFd) || tcgetattr(inputFd, &original) != 0) {
        error = "not a terminal";
        return nullptr;
    }
    int redraw[2];
    // Neither end may block: a handler must not hang on a full pipe, and takeRedraw relies on a
    // failing read to end its loop.
    if (pipe2(redraw, O_CLOEXEC | O_NONBLOCK) != 0) {
        error = std::string("cannot set up the terminal: ") + std::strerror(errno);
        return nullptr;
    }
    // The pipe has to exist by now, since a handler may write to it as soon as it is installed.
    if (!holdTerminal({inputFd, outputFd, original, rawSettings(original), redraw[1]})) {
        ::close(redraw[0]);
        ::close(redraw[1]);
        error = "the terminal is already in use";
        return nullptr;
    }
    return std::unique_ptr<TerminalSession>(
        new TerminalSession(inputFd, outputFd, redraw[0], redraw[1]));
}

TerminalSession::TerminalSession(int inputFd, int outputFd, int redrawRead, int redrawWrite)
    : inputFd_(inputFd), outputFd_(outputFd), redrawRead_(redrawRead), redrawWrite_(redrawWrite) {}

TerminalSession::~TerminalSession() {
    // The handlers go before the pipe is closed; otherwise a late resize would write to a closed
    // or reused descriptor.
    releaseTerminal();
    ::close(redrawRead_);
    ::close(redrawWrite_);
}

bool TerminalSession::takeRedraw() {
    bool asked = false;
    char bytes[64];
    // Empties the pipe, so several requests become one redraw.
    while (::read(redrawRead_, bytes, sizeof bytes) > 0) {
        asked = true;
    }
    return asked;
}

TerminalSize TerminalSession::size() const {
    winsize window{};
    if (ioctl(outputFd_, TIOCGWINSZ, &window) != 0) {
        // All zeros, which holdsTextScreen takes as large enough.
        return {};
    }
    return {window.ws_col, window.ws_row, window.ws_xpixel, window.ws_ypixel};
}

void TerminalSession::write(std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(outputFd_, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (written < 0 && errno == EAGAIN) {
            // A non-blocking terminal is full: wait until it takes more instead of spinning or
            // losing the rest.
            pollfd writable{outputFd_, POLLOUT, 0};
            ::poll(&writable, 1, -1);
        } else if (!(written < 0 && errno == EINTR)) {
            return;  // the terminal is gone; the keyboard notices it
        }
    }
}

}  // namespace platform::terminal

#include "platform/terminal/terminal_restore.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>

namespace platform::terminal {

namespace {

enum HoldState : int { NOT_HELD, HELD, SUSPENDED };

constexpr std::array<int, 9> ENDING_SIGNALS = {SIGINT,  SIGTERM, SIGHUP, SIGQUIT, SIGSEGV,
                                               SIGABRT, SIGBUS,  SIGFPE, SIGILL};

// Signal handlers can reach nothing but globals: the one terminal the process holds.
TerminalHold hold{};
volatile sig_atomic_t state = NOT_HELD;
volatile sig_atomic_t mouseReported = 0;
std::array<struct sigaction, ENDING_SIGNALS.size()> previousEnding{};
struct sigaction previousStop {};
struct sigaction previousContinue {};
struct sigaction previousResize {};
bool exitHookInstalled = false;

// A signal the process was started with ignored (nohup, a background job) stays ignored.
void install(int signalNumber, void (*handler)(int), struct sigaction& previous) {
    struct sigaction action {};
    action.sa_handler = handler;
    // While one handler gives the terminal back or takes it again, the other asynchronous
    // signals wait: a SIGTERM just after a SIGCONT must not find the terminal half taken.
    sigemptyset(&action.sa_mask);
    for (int waiting : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGCONT}) {
        sigaddset(&action.sa_mask, waiting);
    }
    sigaction(signalNumber, &action, &previous);
    if (previous.sa_handler == SIG_IGN) {
        sigaction(signalNumber, &previous, nullptr);
    }
}

// From here to the end of the namespace everything runs inside signal handlers or at exit:
// only async-signal-safe calls.

void writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void askForRedraw() {
    char byte = 'r';
    // A full pipe already holds a request.
    [[maybe_unused]] ssize_t ignored = ::write(hold.redrawFd, &byte, 1);
}

void take() {
    tcsetattr(hold.inputFd, TCSADRAIN, &hold.raw);
    writeAll(hold.outputFd, TAKE_SCREEN);
    if (mouseReported != 0) {
        writeAll(hold.outputFd, REPORT_MOUSE);
    }
}

void giveBack() {
    if (mouseReported != 0) {
        writeAll(hold.outputFd, STOP_MOUSE);
    }
    writeAll(hold.outputFd, GIVE_BACK_SCREEN);
    tcsetattr(hold.inputFd, TCSADRAIN, &hold.original);
}

void onEndingSignal(int signalNumber) {
    if (state == HELD) {
        giveBack();
    }
    state = NOT_HELD;
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    sigaction(signalNumber, &defaultAction, nullptr);
    sigset_t just;
    sigemptyset(&just);
    sigaddset(&just, signalNumber);
    sigprocmask(SIG_UNBLOCK, &just, nullptr);
    raise(signalNumber);
}

void onStop(int) {
    int savedErrno = errno;
    if (state == HELD) {
        giveBack();
        state = SUSPENDED;
    }
    raise(SIGSTOP);
    errno = savedErrno;
}

void onContinue(int) {
    int savedErrno = errno;
    if (state != NOT_HELD) {
        take();
        state = HELD;
        askForRedraw();
    }
    errno = savedErrno;
}

void onResize(int) {
    int savedErrno = errno;
    askForRedraw();
    errno = savedErrno;
}

void giveBackAtExit() {
    if (state == HELD) {
        giveBack();
    }
    state = NOT_HELD;
    mouseReported = 0;
}

}  // namespace

bool holdTerminal(const TerminalHold& newHold) {
    if (state != NOT_HELD) {
        return false;
    }
    hold = newHold;
    state = HELD;
    if (!exitHookInstalled) {
        std::atexit(giveBackAtExit);
        exitHookInstalled = true;
    }
    for (std::size_t index = 0; index < ENDING_SIGNALS.size(); ++index) {
        install(ENDING_SIGNALS[index], onEndingSignal, previousEnding[index]);
    }
    install(SIGTSTP, onStop, previousStop);
    install(SIGCONT, onContinue, previousContinue);
    install(SIGWINCH, onResize, previousResize);
    take();
    return true;
}

void releaseTerminal() {
    giveBackAtExit();
    for (std::size_t index = 0; index < ENDING_SIGNALS.size(); ++index) {
        sigaction(ENDING_SIGNALS[index], &previousEnding[index], nullptr);
    }
    sigaction(SIGTSTP, &previousStop, nullptr);
    sigaction(SIGCONT, &previousContinue, nullptr);
    sigaction(SIGWINCH, &previousResize, nullptr);
}

void reportMouse(bool on) {
    // In the order that leaves no moment in which a signal would give the terminal back with
    // the reports on.
    if (on) {
        mouseReported = 1;
    }
    if (state == HELD) {
        writeAll(hold.outputFd, on ? REPORT_MOUSE : STOP_MOUSE);
    }
    if (!on) {
        mouseReported = 0;
    }
}

}  // namespace platform::terminal

/*
 * Gives tests a real terminal device without a screen: the code under test uses the slave end,
 * while the test types and reads at the master end. Both ends stay open for the object's life.
 */
#include "pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace terminal_test {

PseudoTerminal::PseudoTerminal(int columns, int rows) {
    // O_NOCTTY keeps the device from becoming the test process's controlling terminal. The slave
    // can be opened only after grantpt and unlockpt.
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
        throw std::runtime_error("no pseudo-terminal");
    }
    slave_ = ::open(ptsname(master_), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave_ < 0) {
        throw std::runtime_error("cannot open the pseudo-terminal");
    }
    resize(columns, rows);
}

PseudoTerminal::~PseudoTerminal() {
    ::close(slave_);
    ::close(master_);
}

void PseudoTerminal::type(std::string_view bytes) {
    // A write may take only part of the bytes, so the rest is offered again.
    while (!bytes.empty()) {
        ssize_t written = ::write(master_, bytes.data(), bytes.size());
        if (written <= 0) {
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void PseudoTerminal::resize(int columns, int rows) {
    // The pixel sizes stay 0, so only the size in cells is known.
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    ioctl(master_, TIOCSWINSZ, &size);
}

// With an empty `until`, reads until nothing has come for 100 ms. Otherwise it reads until the
// text appears or five seconds have passed in all, and returns what came either way.
std::string PseudoTerminal::output(std::string_view until) {
    using namespace std::chrono;
    std::string out;
    auto deadline = steady_clock::now() + seconds(5);
    while (until.empty() || out.find(until) == std::string::npos) {
        auto wait = until.empty() ? milliseconds(100)
                                  : duration_cast<milliseconds>(deadline - steady_clock::now());
        pollfd readable{master_, POLLIN, 0};
        // A wait below zero must not reach poll, which would then block without limit.
        if (wait.count() <= 0 || ::poll(&readable, 1, static_cast<int>(wait.count())) <= 0) {
            break;
        }
        char bytes[4096];
        ssize_t count = ::read(master_, bytes, sizeof bytes);
        if (count <= 0) {
            break;
        }
        out.append(bytes, static_cast<std::size_t>(count));
    }
    return out;
}

unsigned PseudoTerminal::localModes() const {
    termios settings{};
    tcgetattr(slave_, &settings);
    return settings.c_lflag;
}

}  // namespace terminal_test

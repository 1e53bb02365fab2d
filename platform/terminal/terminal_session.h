// The terminal taken for the program: raw keys (Ctrl-C still interrupts), the alternate
// screen, and everything given back when the session ends or the process does.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/terminal/terminal_size.h"

namespace platform::terminal {

class TerminalSession {
  public:
    // Takes the terminal that inputFd and outputFd lead to. Nothing, with the reason in
    // `error`, when they are not a terminal or another session holds one.
    static std::unique_ptr<TerminalSession> open(int inputFd, int outputFd, std::string& error);
    ~TerminalSession();
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    int inputFd() const { return inputFd_; }
    // Readable when the screen must be drawn anew: the terminal's size changed, or the
    // program continued after a stop.
    int redrawFd() const { return redrawRead_; }
    // Whether a redraw was asked for since the last call.
    bool takeRedraw();
    TerminalSize size() const;
    void write(std::string_view bytes);

  private:
    TerminalSession(int inputFd, int outputFd, int redrawRead, int redrawWrite);

    int inputFd_;
    int outputFd_;
    int redrawRead_;
    int redrawWrite_;
};

}  // namespace platform::terminal

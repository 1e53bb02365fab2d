// Gives the terminal back as it was on every way out of the process: a normal return,
// std::exit, Ctrl-C and the other ending signals, and crashes.
#pragma once

#include <termios.h>

#include <string_view>

namespace platform::terminal {

// Takes the alternate screen with wrapping off, so that a stray wide glyph cannot scroll it.
inline constexpr std::string_view TAKE_SCREEN = "\x1b[?1049h\x1b[?7l";
// Default colours, the cursor shown, wrapping on, the main screen back.
inline constexpr std::string_view GIVE_BACK_SCREEN = "\x1b[0m\x1b[?25h\x1b[?7h\x1b[?1049l";

// Reports of the mouse's presses and wheel in the SGR form, and no more of them.
inline constexpr std::string_view REPORT_MOUSE = "\x1b[?1000h\x1b[?1006h";
inline constexpr std::string_view STOP_MOUSE = "\x1b[?1006l\x1b[?1000l";

struct TerminalHold {
    int inputFd;       // whose settings are changed
    int outputFd;      // where the screen sequences go
    termios original;  // the settings to restore
    termios raw;       // the settings of the session
    int redrawFd;      // written to when the screen must be drawn anew
};

// Installs the handlers, then takes the terminal: raw settings and TAKE_SCREEN. SIGINT,
// SIGTERM, SIGHUP, SIGQUIT and the crash signals give it back and end the process as the
// signal would; Ctrl-Z gives it back until the process continues and takes it again; a size
// change and the continuing write a byte to redrawFd. False when a terminal is already held.
bool holdTerminal(const TerminalHold& hold);

// Gives the terminal back and puts the previous handlers back.
void releaseTerminal();

// Asks the held terminal for mouse reports, or for no more. While they are on, every way of
// giving the terminal back stops them first, and taking it again after Ctrl-Z asks again.
void reportMouse(bool on);

}  // namespace platform::terminal

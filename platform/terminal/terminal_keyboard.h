// The operator's keys from the terminal, and its mouse reports as pointer events on the
// picture. The screen is presented before every wait; keys typed while the terminal is too
// small to show it are dropped with the bell, so that nothing happens that the operator did
// not see.
#pragma once

#include <optional>

#include "platform/keyboard.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/terminal_bell.h"
#include "platform/terminal/terminal_presenter.h"
#include "platform/terminal/terminal_session.h"

namespace platform::terminal {

class TerminalKeyboard : public Keyboard {
  public:
    // `decoder` may hold keys and answers that arrived before.
    TerminalKeyboard(TerminalSession& session, TerminalPresenter& presenter,
                     KeyDecoder decoder = {});

    // When the terminal is gone (its input ends), these end the process with status 1: the
    // program has no other way to go on.
    Key readKey() override;
    std::optional<Key> pollKey() override;
    void waitForKey() override;
    Input readInput() override;
    // Mouse reports from the terminal, or none (the terminal's selection by mouse back).
    void reportPointer(bool on) override;

  private:
    // Waits until a key, or also a mouse report, is decoded and keeps it in waiting_.
    void waitFor(bool keysOnly);
    // Reads what the terminal sent; waits for it, or for the Esc timeout, when `wait`.
    void readBytes(bool wait);
    void dropUnseenKeys();
    std::optional<PointerEvent> pointerOf(const MouseReport& report) const;

    TerminalSession& session_;
    TerminalPresenter& presenter_;
    TerminalBell bell_;
    KeyDecoder decoder_;
    std::optional<DecodedInput> waiting_;  // decoded, left to be read by waitForKey
};

}  // namespace platform::terminal

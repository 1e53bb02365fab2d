// Turns the bytes a terminal sends for the operator's keys into DOS keys: cursor, page and
// function key sequences into code 0 and a scan code, UTF-8 letters into code page 866; and
// the reports of its mouse into presses and wheel turns at a cell.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/cp866.h"
#include "platform/key.h"
#include "platform/pointer.h"

namespace platform::terminal {

// What the terminal answered to the questions the program asked it: its primary device
// attributes (ESC [ ? 62 ; 4 c) and the answer to the kitty graphics query (ESC _ G ... and
// the string terminator).
struct TerminalAnswers {
    std::optional<std::vector<int>> deviceAttributes;
    std::optional<std::string> kittyGraphics;  // the text after the G: "i=31;OK"
};

// A press of the left or right mouse button, or a turn of the wheel, at a cell of the terminal
// (from 1), as the terminal reports it (ESC [ < b ; column ; row M, or ESC [ M and three bytes
// where it lacks that form). Releases, moves and the other buttons are no reports.
struct MouseReport {
    PointerEvent::Button button = PointerEvent::Button::Left;
    bool shift = false;
    int row = 1;
    int column = 1;
    friend bool operator==(const MouseReport&, const MouseReport&) = default;
};

using DecodedInput = std::variant<Key, MouseReport>;

// The steady clock in milliseconds, the time the decoder's timeouts are counted in.
std::int64_t steadyClockMs();

// The terminal's answers are taken apart from the keys and never become keys.
class KeyDecoder {
  public:
    // An Esc with nothing after it for this long is the Esc key, not the start of a sequence.
    static constexpr std::int64_t ESC_TIMEOUT_MS = 40;
    // An answer of the terminal (ESC _ ...) not ended within this long is dropped.
    static constexpr std::int64_t ANSWER_TIMEOUT_MS = 1000;

    // Feeds one byte that arrived at nowMs.
    void add(unsigned char byte, std::int64_t nowMs);
    // Tells the decoder the time, so that a lone Esc becomes a key once its timeout passed.
    void timeout(std::int64_t nowMs);
    // When timeout() should be called next; nothing while no Esc waits.
    std::optional<std::int64_t> deadlineMs() const;
    // Takes the oldest decoded key; the mouse reports before it are passed over.
    std::optional<Key> take();
    // Takes the oldest decoded key or mouse report.
    std::optional<DecodedInput> takeInput();
    const TerminalAnswers& answers() const { return answers_; }

  private:
    enum class State { Ground, Escape, Csi, LinuxFunction, Ss3, Answer, AnswerEscape, X10Mouse };

    void addInGround(unsigned char byte);
    void addInSequence(unsigned char byte);
    void addInAnswer(unsigned char byte, std::int64_t nowMs);
    void finishAnswer();
    void finishCsi(unsigned char final);
    void finishSs3(unsigned char final);
    void finishSgrMouse(unsigned char final);
    void addInX10Mouse(unsigned char byte);
    void pushMouse(int code, int column, int row);
    void addUtf8(unsigned char byte);
    // Forgets a UTF-8 character that was cut short.
    void dropPartialCharacter();
    void push(Key key) { keys_.push_back(key); }
    void pushExtended(ScanCode scan) { keys_.push_back(Key::extended(scan)); }

    std::deque<DecodedInput> keys_;
    State state_ = State::Ground;
    std::int64_t escapeMs_ = 0;  // when the Esc of the current sequence arrived
    std::string parameters_;     // the parameter bytes of the current sequence
    bool sequenceUnknown_ = false;
    Utf8Decoder utf8_;
    bool inUtf8_ = false;
    std::string answer_;    // the text of an ESC _ answer so far
    std::string x10Mouse_;  // the bytes of an ESC [ M report so far
    TerminalAnswers answers_;
};

}  // namespace platform::terminal

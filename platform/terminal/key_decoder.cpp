/*
 * Turns the bytes a terminal sends into keys, mouse reports and answers to queries. Bytes enter
 * through add(), which first lets timeout() settle whatever has waited too long and then hands the
 * byte on according to state_: plain text, an escape sequence, the body of an answer or the three
 * bytes of an old-style mouse report. Finished keys and mouse reports share one queue, which
 * take() and takeInput() empty from the front, while answers go to answers_ instead. A lone Esc
 * looks like the start of a sequence, so the caller has to call timeout() once deadlineMs() has
 * passed, or the key stays pending until the next byte.
 */
#include "platform/terminal/key_decoder.h"

#include <chrono>

namespace platform::terminal {

namespace {

// A longer list marks the sequence unknown, but it is still read to its final byte so that its
// tail is not taken for typing.
constexpr std::size_t MAX_PARAMETER_BYTES = 16;
// Private sequences ("?62;4;22") are answers, longer than any key's.
constexpr std::size_t MAX_PRIVATE_PARAMETER_BYTES = 64;
// Bytes beyond this are dropped while the search for the terminator goes on, which bounds the
// memory an unending answer can take.
constexpr std::size_t MAX_ANSWER_BYTES = 256;
constexpr unsigned char BEL = 0x07;
constexpr std::size_t X10_MOUSE_BYTES = 3;
constexpr int X10_OFFSET = 32;  // ESC [ M carries its numbers plus 32, one byte each

// The button code of a mouse report: its low two bits the button (3 a release in ESC [ M),
// 4 Shift, 32 a move, 64 the wheel, 128 the buttons beyond the wheel.
constexpr int MOUSE_BUTTON_BITS = 3;
constexpr int MOUSE_SHIFT = 4;
constexpr int MOUSE_MOVE = 32;
constexpr int MOUSE_WHEEL = 64;
constexpr int MOUSE_EXTRA_BUTTONS = 128;

// Moves and extra buttons are sorted out first, because their low bits would otherwise pass for a
// button. Code 0 is the left button, 2 the right, 64 and 65 the wheel up and down; 1 (middle) and
// 3 (release) give nothing. The Shift bit does not disturb the result: 68 = 64 + 4 is still the
// wheel up.
std::optional<PointerEvent::Button> mouseButton(int code) {
    if ((code & (MOUSE_MOVE | MOUSE_EXTRA_BUTTONS)) != 0) {
        return std::nullopt;
    }
    const int button = code & MOUSE_BUTTON_BITS;
    if ((code & MOUSE_WHEEL) != 0) {
        return button == 0   ? std::optional(PointerEvent::Button::WheelUp)
               : button == 1 ? std::optional(PointerEvent::Button::WheelDown)
                             : std::nullopt;
    }
    return button == 0   ? std::optional(PointerEvent::Button::Left)
           : button == 2 ? std::optional(PointerEvent::Button::Right)
                         : std::nullopt;
}

// UTF-8 bytes after the first have the form 10xxxxxx.
bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}
bool isParameter(unsigned char byte) {
    return byte >= 0x30 && byte <= 0x3F;
}
bool isIntermediate(unsigned char byte) {
    return byte >= 0x20 && byte <= 0x2F;
}
bool isFinal(unsigned char byte) {
    return byte >= 0x40 && byte <= 0x7E;
}

// The first number of a parameter list such as "5" or "1;5": 0 when it is empty, nothing when
// the list holds anything but digits and semicolons (private sequences like "?1").
std::optional<int> firstParameter(const std::string& parameters) {
    int value = 0;
    bool first = true;
    for (char c : parameters) {
        if (c == ';') {
            first = false;
        } else if (c < '0' || c > '9') {
            return std::nullopt;
        } else if (first && value < 1000) {
            // The bound keeps a long run of digits from overflowing: the value stops growing at
            // four digits. Numbers after the first semicolon are checked for form but not used, so
            // "1;5" gives 1.
            value = value * 10 + (c - '0');
        }
    }
    return value;
}

// The numbers of "?62;4;22".
std::vector<int> attributeList(std::string_view parameters) {
    // The list starts with one 0 and each semicolon adds another, so an empty field counts as 0.
    // The first character is dropped unseen, which is why the parameters must not be empty; both
    // callers have checked for a leading "?" or "<". "<0;10;5" gives 0, 10, 5.
    std::vector<int> numbers(1, 0);
    for (char c : parameters.substr(1)) {
        if (c == ';') {
            numbers.push_back(0);
        } else if (c >= '0' && c <= '9' && numbers.back() < 100000) {
            numbers.back() = numbers.back() * 10 + (c - '0');
        }
    }
    return numbers;
}

// The cursor and function keys whose sequences end in a letter, after ESC [ or ESC O.
std::optional<ScanCode> letterKey(unsigned char final) {
    switch (final) {
        case 'A':
            return ScanCode::Up;
        case 'B':
            return ScanCode::Down;
        case 'C':
            return ScanCode::Right;
        case 'D':
            return ScanCode::Left;
        case 'H':
            return ScanCode::Home;
        case 'F':
            return ScanCode::End;
        case 'P':
            return ScanCode::F1;
        case 'Q':
            return ScanCode::F2;
        case 'R':
            return ScanCode::F3;
        case 'S':
            return ScanCode::F4;
        default:
            return std::nullopt;
    }
}

// The keys of ESC [ n ~.
std::optional<ScanCode> tildeKey(int number) {
    switch (number) {
        case 1:
        case 7:
            return ScanCode::Home;
        case 2:
            return ScanCode::Ins;
        case 3:
            return ScanCode::Del;
        case 4:
        case 8:
            return ScanCode::End;
        case 5:
            return ScanCode::PgUp;
        case 6:
            return ScanCode::PgDn;
        case 11:
            return ScanCode::F1;
        case 12:
            return ScanCode::F2;
        case 13:
            return ScanCode::F3;
        case 14:
            return ScanCode::F4;
        case 15:
            return ScanCode::F5;
        case 17:
            return ScanCode::F6;
        case 18:
            return ScanCode::F7;
        case 19:
            return ScanCode::F8;
        case 20:
            return ScanCode::F9;
        case 21:
            return ScanCode::F10;
        case 23:
            return ScanCode::F11;
        case 24:
            return ScanCode::F12;
        default:
            return std::nullopt;
    }
}

// The Linux console's F1 to F5: ESC [ [ A to ESC [ [ E.
std::optional<ScanCode> linuxFunctionKey(unsigned char final) {
    switch (final) {
        case 'A':
            return ScanCode::F1;
        case 'B':
            return ScanCode::F2;
        case 'C':
            return ScanCode::F3;
        case 'D':
            return ScanCode::F4;
        case 'E':
            return ScanCode::F5;
        default:
            return std::nullopt;
    }
}

}  // namespace

// A monotonic clock, so setting the system time cannot shorten or stretch a timeout. Its values
// are meaningful only as differences.
std::int64_t steadyClockMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void KeyDecoder::add(unsigned char byte, std::int64_t nowMs) {
    // Must come before the byte is looked at: an Esc whose time is up becomes a key here, so that
    // a "[" typed later is a character and not the start of a sequence.
    timeout(nowMs);
    if (state_ == State::Answer || state_ == State::AnswerEscape) {
        addInAnswer(byte, nowMs);
        return;
    }
    if (state_ == State::X10Mouse) {
        if (byte >= X10_OFFSET) {
            addInX10Mouse(byte);
            return;
        }
        state_ = State::Ground;  // a control byte breaks the report off and counts on its own
    }
    if (byte == KEY_ESC) {
        if (state_ == State::Escape) {
            push(Key::character(KEY_ESC));  // Esc pressed twice in quick succession
        }
        // An ESC also cuts short an unfinished character or sequence. Clearing the parameters and
        // the unknown mark keeps remains of the old sequence out of the new one.
        dropPartialCharacter();
        state_ = State::Escape;
        escapeMs_ = nowMs;
        parameters_.clear();
        sequenceUnknown_ = false;
        return;
    }
    if (state_ == State::Ground) {
        addInGround(byte);
    } else {
        addInSequence(byte);
    }
}

void KeyDecoder::timeout(std::int64_t nowMs) {
    // The comparison includes the deadline itself, so a caller that wakes exactly at deadlineMs()
    // finds the matter settled and does not wait again for nothing.
    if (state_ == State::Escape && nowMs - escapeMs_ >= ESC_TIMEOUT_MS) {
        push(Key::character(KEY_ESC));
        state_ = State::Ground;
    }
    // A report cut short: what follows is typed.
    if (state_ == State::X10Mouse && nowMs - escapeMs_ >= ESC_TIMEOUT_MS) {
        state_ = State::Ground;
    }
    if ((state_ == State::Answer || state_ == State::AnswerEscape) &&
        nowMs - escapeMs_ >= ANSWER_TIMEOUT_MS) {
        state_ = State::Ground;
    }
}

// The time at which timeout() has something to do, or nothing when no wait is limited. A sequence
// already past ESC [ or ESC O has no deadline and waits for its next byte. The limit for an answer
// or a mouse report runs from the ESC that began it, not from its latest byte.
std::optional<std::int64_t> KeyDecoder::deadlineMs() const {
    if (state_ == State::Answer || state_ == State::AnswerEscape) {
        return escapeMs_ + ANSWER_TIMEOUT_MS;
    }
    if (state_ != State::Escape && state_ != State::X10Mouse) {
        return std::nullopt;
    }
    return escapeMs_ + ESC_TIMEOUT_MS;
}

// Up to the string terminator (ESC and a backslash) or BEL; any other byte after the ESC ends
// the answer and counts afresh.
void KeyDecoder::addInAnswer(unsigned char byte, std::int64_t nowMs) {
    if (state_ == State::AnswerEscape) {
        // Sets the state back to Ground, so the add() below treats the byte as new input instead
        // of coming back here.
        finishAnswer();
        if (byte != '\\') {
            add(byte, nowMs);
        }
        return;
    }
    if (byte == KEY_ESC) {
        state_ = State::AnswerEscape;
    } else if (byte == BEL) {
        finishAnswer();
    } else if (answer_.size() < MAX_ANSWER_BYTES) {
        answer_ += static_cast<char>(byte);
    }
}

// Only an answer that begins with G is kept, without that letter, and it replaces an earlier one;
// others are discarded.
void KeyDecoder::finishAnswer() {
    state_ = State::Ground;
    if (answer_.starts_with('G')) {
        answers_.kittyGraphics = answer_.substr(1);
    }
    answer_.clear();
}

// For callers that want keys alone: mouse reports ahead of the next key are removed from the queue
// and lost.
std::optional<Key> KeyDecoder::take() {
    while (auto input = takeInput()) {
        if (const Key* key = std::get_if<Key>(&*input)) {
            return *key;
        }
    }
    return std::nullopt;
}

std::optional<DecodedInput> KeyDecoder::takeInput() {
    if (keys_.empty()) {
        return std::nullopt;
    }
    DecodedInput input = keys_.front();
    keys_.pop_front();
    return input;
}

// Handles a byte outside any sequence. ASCII becomes a key at once, while bytes from 0x80 up are
// gathered until a character is complete.
void KeyDecoder::addInGround(unsigned char byte) {
    if (inUtf8_ && !isContinuation(byte)) {
        dropPartialCharacter();  // the new byte starts afresh
    }
    if (inUtf8_ || byte >= 0x80) {
        addUtf8(byte);
        return;
    }
    switch (byte) {
        // Both forms count as Enter, so CR followed by LF gives two.
        case '\r':
        case '\n':
            push(Key::character(KEY_ENTER));
            break;
        case 0x7F:
        case 0x08:
            push(Key::character(KEY_BACKSPACE));
            break;
        case 0x00:
            break;  // would read as an extended key without a scan code
        default:
            push(Key::character(byte));
            break;
    }
}

void KeyDecoder::addInSequence(unsigned char byte) {
    switch (state_) {
        case State::Escape:
            if (byte == '[') {
                state_ = State::Csi;
            } else if (byte == '_') {
                state_ = State::Answer;  // an application program command: an answer
                answer_.clear();
            } else if (byte == 'O') {
                state_ = State::Ss3;
            } else {
                // Esc and then a key typed quickly after it: both are keys.
                push(Key::character(KEY_ESC));
                state_ = State::Ground;
                addInGround(byte);
            }
            return;
        case State::LinuxFunction:
            if (auto scan = linuxFunctionKey(byte)) {
                pushExtended(*scan);
            }
            state_ = State::Ground;
            return;
        case State::Csi:
            // "[" is itself in the range of final bytes. Without this check ESC [ [ A would end at
            // the second "[" and the A would appear as a typed letter. It counts only directly
            // after ESC [.
            if (byte == '[' && parameters_.empty() && !sequenceUnknown_) {
                state_ = State::LinuxFunction;
                return;
            }
            [[fallthrough]];
        case State::Ss3:
            break;
        case State::Ground:
        case State::Answer:
        case State::AnswerEscape:
        case State::X10Mouse:
            return;
    }
    if (isParameter(byte)) {
        // The prefix is the first parameter byte and is already stored when the limit starts to
        // matter.
        const bool longer = parameters_.starts_with('?') || parameters_.starts_with('<');
        const std::size_t limit = longer ? MAX_PRIVATE_PARAMETER_BYTES : MAX_PARAMETER_BYTES;
        if (parameters_.size() < limit) {
            parameters_ += static_cast<char>(byte);
        } else {
            sequenceUnknown_ = true;
        }
    } else if (isIntermediate(byte)) {
        sequenceUnknown_ = true;
    } else if (isFinal(byte)) {
        const bool csi = state_ == State::Csi;
        // Reset before the sequence is evaluated, because finishCsi() may itself move on to
        // X10Mouse; the old state is remembered in csi for the choice below.
        state_ = State::Ground;
        if (csi) {
            finishCsi(byte);
        } else {
            finishSs3(byte);
        }
    } else {
        // A byte that cannot belong to a sequence breaks it off and counts on its own.
        state_ = State::Ground;
        addInGround(byte);
    }
}

// The order of the tests matters: answers and mouse reports are picked out first, and what is left
// is read as a key. Unknown sequences are swallowed without a trace.
void KeyDecoder::finishCsi(unsigned char final) {
    if (final == 'c' && parameters_.starts_with('?') && !sequenceUnknown_) {
        answers_.deviceAttributes = attributeList(parameters_);
        return;
    }
    if (parameters_.starts_with('<')) {
        finishSgrMouse(final);
        return;
    }
    if (final == 'M' && parameters_.empty() && !sequenceUnknown_) {
        state_ = State::X10Mouse;  // three bytes follow
        x10Mouse_.clear();
        return;
    }
    auto number = firstParameter(parameters_);
    if (sequenceUnknown_ || !number) {
        return;
    }
    std::optional<ScanCode> scan;
    if (final == '~') {
        // Modifiers are ignored: ESC [ 5 ; 5 ~ has first number 5 and gives plain PgUp.
        scan = tildeKey(*number);
    } else if (*number <= 1) {
        scan = letterKey(final);  // ESC [ A, or ESC [ 1 ; modifier A
    }
    if (scan) {
        pushExtended(*scan);
    }
}

// ESC [ < b ; column ; row M for a press, m for a release.
void KeyDecoder::finishSgrMouse(unsigned char final) {
    // Releases are dropped so that a click counts once. ESC [ < 0 ; 10 ; 5 M is the left button at
    // column 10, row 5.
    if (sequenceUnknown_ || final != 'M') {
        return;
    }
    std::vector<int> numbers = attributeList(parameters_);
    if (numbers.size() == 3) {
        pushMouse(numbers[0], numbers[1], numbers[2]);
    }
}

// Collects button, column and row; add() lets only bytes of 32 or more through, so no number is
// negative. The bytes 32, 42, 37 give 0, 10, 5. The cast to unsigned char matters for bytes above
// 127, which a signed char would make negative.
void KeyDecoder::addInX10Mouse(unsigned char byte) {
    x10Mouse_ += static_cast<char>(byte);
    if (x10Mouse_.size() < X10_MOUSE_BYTES) {
        return;
    }
    state_ = State::Ground;
    const auto number = [&](std::size_t index) {
        return static_cast<unsigned char>(x10Mouse_[index]) - X10_OFFSET;
    };
    pushMouse(number(0), number(1), number(2));
}

// Both report forms end here. Columns and rows count from 1, so a 0 is refused; note that the
// report takes the row before the column.
void KeyDecoder::pushMouse(int code, int column, int row) {
    if (const auto button = mouseButton(code); button && column >= 1 && row >= 1) {
        keys_.push_back(MouseReport{*button, (code & MOUSE_SHIFT) != 0, row, column});
    }
}

// Parameters, if there were any, are ignored here: only the final letter chooses the key.
void KeyDecoder::finishSs3(unsigned char final) {
    if (sequenceUnknown_) {
        return;
    }
    if (auto scan = letterKey(final)) {
        pushExtended(*scan);
    }
}

void KeyDecoder::dropPartialCharacter() {
    utf8_ = Utf8Decoder{};
    inUtf8_ = false;
}

// Feeds one byte to the decoder; inUtf8_ stays set while more are expected. Invalid input gives no
// key, and neither does a character that code page 866 lacks.
void KeyDecoder::addUtf8(unsigned char byte) {
    switch (utf8_.add(byte)) {
        case Utf8Decoder::Status::Incomplete:
            inUtf8_ = true;
            return;
        case Utf8Decoder::Status::Invalid:
            inUtf8_ = false;
            return;
        case Utf8Decoder::Status::Complete:
            inUtf8_ = false;
            break;
    }
    char32_t character = utf8_.character();
    if (character < 0x80) {
        return;  // an overlong form of an ASCII byte
    }
    if (auto byteInCodePage = unicodeToCp866(character)) {
        push(Key::character(*byteInCodePage));
    }
}

}  // namespace platform::terminal

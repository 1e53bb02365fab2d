/*
 * Turns a key script into a list of key presses, dump requests and pointer events in the order
 * written, or into a single error. The parser walks the bytes once: bytes outside braces pass
 * through a UTF-8 decoder and then into code page 866, while a name in braces is tried as a
 * pointer event, then as Snap, then against the key table. The first error ends the parse and
 * drops the items gathered so far. The tables are constant and the decoder is local, so no state
 * carries over between calls.
 */
#include "platform/headless/key_script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <utility>

#include "platform/cp866.h"
#include "platform/pixel_canvas.h"

namespace platform::headless {
namespace {

struct NamedKey {
    std::string_view name;
    Key key;
};

// The size must equal the number of rows: a surplus row would be filled with an empty name, which
// "{}" would then match.
constexpr std::array<NamedKey, 27> NAMED_KEYS = {{
    {"Enter", Key::character(KEY_ENTER)},
    {"Esc", Key::character(KEY_ESC)},
    {"Backspace", Key::character(KEY_BACKSPACE)},
    {"Tab", Key::character(KEY_TAB)},
    {"Up", Key::extended(ScanCode::Up)},
    {"Down", Key::extended(ScanCode::Down)},
    {"Left", Key::extended(ScanCode::Left)},
    {"Right", Key::extended(ScanCode::Right)},
    {"PgUp", Key::extended(ScanCode::PgUp)},
    {"PgDn", Key::extended(ScanCode::PgDn)},
    {"Home", Key::extended(ScanCode::Home)},
    {"End", Key::extended(ScanCode::End)},
    {"Ins", Key::extended(ScanCode::Ins)},
    {"Del", Key::extended(ScanCode::Del)},
    {"F1", Key::extended(ScanCode::F1)},
    {"F2", Key::extended(ScanCode::F2)},
    {"F3", Key::extended(ScanCode::F3)},
    {"F4", Key::extended(ScanCode::F4)},
    {"F5", Key::extended(ScanCode::F5)},
    {"F6", Key::extended(ScanCode::F6)},
    {"F7", Key::extended(ScanCode::F7)},
    {"F8", Key::extended(ScanCode::F8)},
    {"F9", Key::extended(ScanCode::F9)},
    {"F10", Key::extended(ScanCode::F10)},
    {"F11", Key::extended(ScanCode::F11)},
    {"F12", Key::extended(ScanCode::F12)},
    {"{", Key::character('{')},
}};

// The mouse: a press of a button at a pixel ({Click X Y}), or a turn of the wheel.
struct NamedPointer {
    std::string_view name;
    PointerEvent::Button button;
    bool shift;
    bool placed;  // followed by the pixel
};

constexpr std::array<NamedPointer, 5> NAMED_POINTERS = {{
    {"Click", PointerEvent::Button::Left, false, true},
    {"ShiftClick", PointerEvent::Button::Left, true, true},
    {"RightClick", PointerEvent::Button::Right, false, true},
    {"WheelUp", PointerEvent::Button::WheelUp, false, false},
    {"WheelDown", PointerEvent::Button::WheelDown, false, false},
}};

// Names of different lengths never match, since both ends are given to std::equal. The casts are
// needed because std::tolower is undefined for negative values, which bytes of UTF-8 text can be
// where char is signed.
bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// The next word of `text` (words are parted by spaces), taken off it.
std::string_view takeWord(std::string_view& text) {
    // Both searches give npos when they find nothing, and the clamp turns that into the end of the
    // text, so blank or used-up text yields an empty word. From "Click 10 20" the first call takes
    // "Click" and leaves " 10 20".
    const std::size_t start = std::min(text.find_first_not_of(' '), text.size());
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const std::string_view word = text.substr(start, end - start);
    text.remove_prefix(end);
    return word;
}

// The whole word must be a number from 0 to limit - 1: with a limit of 640, "639" passes, while
// "640", "-1", "12a", an overflowing number and the empty word of a missing co-ordinate give
// nothing.
std::optional<int> numberBelow(std::string_view word, int limit) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size() || value < 0 || value >= limit) {
        return std::nullopt;
    }
    return value;
}

// The pointer event a name in braces stands for; nothing when it names none, an error when
// it names one with a wrong pixel.
std::variant<std::monostate, PointerEvent, KeyScriptError> pointerOfName(std::string_view text) {
    // Only this function's own view is shortened, so the caller can still compare the whole name
    // with the keys.
    const std::string_view name = takeWord(text);
    const auto named = std::find_if(NAMED_POINTERS.begin(), NAMED_POINTERS.end(),
                                    [&](const NamedPointer& p) { return sameName(p.name, name); });
    if (named == NAMED_POINTERS.end()) {
        return std::monostate{};
    }
    PointerEvent event{.button = named->button, .shift = named->shift};
    if (named->placed) {
        const auto x = numberBelow(takeWord(text), PixelCanvas::WIDTH);
        const auto y = numberBelow(takeWord(text), PixelCanvas::HEIGHT);
        if (!x || !y) {
            return KeyScriptError{"{" + std::string(named->name) +
                                  " X Y} needs a pixel of the 640 x 480 screen"};
        }
        event.x = *x;
        event.y = *y;
    }
    // Catches a third number after a pixel as well as any word after a wheel name, such as
    // {WheelUp 3}.
    if (!takeWord(text).empty()) {
        return KeyScriptError{"too much in {" + std::string(named->name) + "}"};
    }
    return event;
}

}  // namespace

std::variant<std::vector<ScriptItem>, KeyScriptError> parseKeyScript(std::string_view text) {
    std::vector<ScriptItem> items;
    Utf8Decoder decoder;
    // A line end inside braces is not counted, but no name matches with one in it, so the parse
    // stops there with the line of the "{".
    int line = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char byte = text[i];
        if (byte == '\n') {
            ++line;
            continue;
        }
        if (byte == '\r') {
            continue;
        }
        if (byte == '{') {
            // "{{}" is the key "{"; otherwise the name runs to the next "}".
            std::size_t close = text.compare(i, 3, "{{}") == 0 ? i + 2 : text.find('}', i + 1);
            if (close == std::string_view::npos) {
                return KeyScriptError{"line " + std::to_string(line) + ": '{' without '}'"};
            }
            // For "{Enter}" at i = 0, close is 6 and the name is the 5 characters from 1; for
            // "{{}" close is 2 and the name is "{".
            std::string_view name = text.substr(i + 1, close - i - 1);
            const auto pointer = pointerOfName(name);
            if (const auto* error = std::get_if<KeyScriptError>(&pointer)) {
                return KeyScriptError{"line " + std::to_string(line) + ": " + error->message};
            }
            if (const auto* event = std::get_if<PointerEvent>(&pointer)) {
                items.push_back({ScriptItem::Kind::Pointer, {}, *event});
            } else if (sameName(name, "Snap")) {
                items.push_back({ScriptItem::Kind::Snap, {}});
            } else {
                // The whole text between the braces is compared, so "{ Enter}" is unknown,
                // although spaces around a pointer's words are skipped.
                auto named =
                    std::find_if(NAMED_KEYS.begin(), NAMED_KEYS.end(),
                                 [&](const NamedKey& k) { return sameName(k.name, name); });
                if (named == NAMED_KEYS.end()) {
                    return KeyScriptError{"line " + std::to_string(line) + ": unknown key {" +
                                          std::string(name) + "}"};
                }
                items.push_back({ScriptItem::Kind::Press, named->key});
            }
            // The loop's own increment then steps past the "}".
            i = close;
            continue;
        }
        // A character of several bytes stays Incomplete until its last byte, and only then adds
        // one key press.
        switch (decoder.add(static_cast<unsigned char>(byte))) {
            case Utf8Decoder::Status::Incomplete:
                break;
            case Utf8Decoder::Status::Invalid:
                return KeyScriptError{"line " + std::to_string(line) + ": text is not UTF-8"};
            case Utf8Decoder::Status::Complete: {
                auto code = unicodeToCp866(decoder.character());
                if (!code || *code == 0) {
                    return KeyScriptError{"line " + std::to_string(line) +
                                          ": a character the keyboard cannot type"};
                }
                items.push_back({ScriptItem::Kind::Press, Key::character(*code)});
                break;
            }
        }
    }
    // A zero byte is a complete character only when the decoder is between characters; after a
    // cut-off sequence it cannot be a continuation byte, which reveals the unfinished character.
    if (decoder.add(0) != Utf8Decoder::Status::Complete) {
        return KeyScriptError{"the key script ends inside a character"};
    }
    return items;
}

}  // namespace platform::headless

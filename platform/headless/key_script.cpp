/*
 * Turns script text into key presses and snap requests in one pass over its bytes. Names in braces
 * are looked up in NAMED_KEYS; other bytes go through a UTF-8 decoder, which gathers a character
 * over several rounds of the loop before it is translated to code page 866. The first error ends
 * the parse and is returned in place of the list, so a caller never gets half a script.
 */
#include "platform/headless/key_script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "platform/cp866.h"

namespace platform::headless {
namespace {

struct NamedKey {
    std::string_view name;
    Key key;
};

// The size must match the entries: with a larger one, the spare entries would have empty names and
// "{}" would be accepted as a key.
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

// Names of different length never match, so "F1" is not taken for "F10". The casts are needed
// because tolower is undefined for negative values, which bytes of non-ASCII names may have as
// plain char.
bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::variant<std::vector<ScriptItem>, KeyScriptError> parseKeyScript(std::string_view text) {
    std::vector<ScriptItem> items;
    Utf8Decoder decoder;
    int line = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char byte = text[i];
        // Only the line feed counts, so a line ending in carriage return and line feed is one line
        // in the error messages.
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
            // For "{F1}" at i = 0, close is 3 and the name is the two characters from 1. For "{{}"
            // close is 2, which leaves "{", the last entry of the table.
            std::string_view name = text.substr(i + 1, close - i - 1);
            if (sameName(name, "Snap")) {
                items.push_back({ScriptItem::Kind::Snap, {}});
            } else {
                auto named =
                    std::find_if(NAMED_KEYS.begin(), NAMED_KEYS.end(),
                                 [&](const NamedKey& k) { return sameName(k.name, name); });
                if (named == NAMED_KEYS.end()) {
                    return KeyScriptError{"line " + std::to_string(line) + ": unknown key {" +
                                          std::string(name) + "}"};
                }
                items.push_back({ScriptItem::Kind::Press, named->key});
            }
            // The loop's own ++i then steps past the closing brace.
            i = close;
            continue;
        }
        // The Cyrillic capital A is the bytes D0 90: the first leaves the decoder incomplete and
        // adds nothing, the second completes it and adds one press.
        switch (decoder.add(static_cast<unsigned char>(byte))) {
            case Utf8Decoder::Status::Incomplete:
                break;
            case Utf8Decoder::Status::Invalid:
                return KeyScriptError{"line " + std::to_string(line) + ": text is not UTF-8"};
            case Utf8Decoder::Status::Complete: {
                auto code = unicodeToCp866(decoder.character());
                // Code 0 is refused along with characters outside code page 866, so a zero byte in
                // the script is an error.
                if (!code || *code == 0) {
                    return KeyScriptError{"line " + std::to_string(line) +
                                          ": a character the keyboard cannot type"};
                }
                items.push_back({ScriptItem::Kind::Press, Key::character(*code)});
                break;
            }
        }
    }
    // A zero byte is a whole character by itself, so the decoder completes on it only if no
    // earlier character is still waiting for bytes.
    if (decoder.add(0) != Utf8Decoder::Status::Complete) {
        return KeyScriptError{"the key script ends inside a character"};
    }
    return items;
}

}  // namespace platform::headless

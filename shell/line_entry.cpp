/*
 * Takes keyboard input one line at a time, echoing it at the cursor. editLine does the typing and
 * editing for both public routes: readLine hands back the raw line, while each readField
 * specialisation passes a parser to readUntilValid, which repeats editLine until the parser
 * reports no error. The parsers return a value together with an error code, and refuse turns that
 * code into the messages on the screen.
 */
#include "shell/line_entry.h"

#include <cmath>
#include <limits>

#include "shell/field_parser.h"

namespace shell {
namespace {

// Takes back the last echoed character, also across the end of a wrapped row.
void eraseLastCharacter(platform::TextScreen& screen) {
    if (screen.rawColumn() > 1) {
        screen.moveBack(1);
    } else if (screen.cursorRow() > 1) {
        screen.locate(screen.cursorRow() - 1, platform::TextScreen::COLUMNS);
    } else {
        return;  // the character has scrolled off the screen
    }
    // Writing the blank moves the cursor on, so it goes back once more to where the erased
    // character stood.
    screen.putCharacter(' ');
    screen.moveBack(1);
}

// Echoes and edits one line up to Enter; the cursor stays after the last character.
std::string editLine(platform::Platform& platform) {
    platform::TextScreen& screen = platform.screen;
    bool wasVisible = screen.cursorVisible();
    screen.setCursorVisible(true);
    std::string line;
    for (;;) {
        platform::Key key = platform.keyboard.readKey();
        if (key.isExtended()) {
            continue;
        }
        if (key.code == platform::KEY_ENTER) {
            break;
        }
        if (key.code == platform::KEY_BACKSPACE) {
            if (!line.empty()) {
                line.pop_back();
                eraseLastCharacter(screen);
            }
        } else if (key.code == platform::KEY_ESC) {
            // Esc takes the characters off one by one, so that a line wrapped over several rows is
            // followed back across them.
            for (; !line.empty(); line.pop_back()) {
                eraseLastCharacter(screen);
            }
        } else if ((key.code >= 0x20 || key.code == platform::KEY_TAB) &&
                   line.size() < LINE_LIMIT) {
            // A tab is kept as a tab but echoed as one blank: each stored character takes one
            // cell, which the erasing relies on.
            line += static_cast<char>(key.code);
            screen.putCharacter(key.code == platform::KEY_TAB ? ' ' : key.code);
        }
    }
    screen.setCursorVisible(wasVisible);
    return line;
}

void refuse(platform::TextScreen& screen, FieldError error, bool stayedOnLine) {
    // With stayOnLine the cursor still stands behind the typed text, so the message needs a new
    // line first.
    if (stayedOnLine) {
        screen.newLine();
    }
    if (error == FieldError::Overflow) {
        screen.print("Overflow");
        screen.newLine();
    }
    screen.print("Redo from start");
    screen.newLine();
}

// Reads lines until one parses as the field.
template <class Parse>
auto readUntilValid(platform::Platform& platform, bool stayOnLine, Parse parse) {
    for (;;) {
        std::string line = editLine(platform);
        if (!stayOnLine) {
            platform.screen.newLine();
        }
        auto field = parse(line);
        if (field.error == FieldError::None) {
            return field.value;
        }
        refuse(platform.screen, field.error, stayOnLine);
    }
}

}  // namespace

std::string readLine(platform::Platform& platform) {
    std::string line = editLine(platform);
    platform.screen.newLine();
    return line;
}

template <>
std::string readField<std::string>(platform::Platform& platform, bool stayOnLine) {
    return readUntilValid(platform, stayOnLine, parseTextField);
}

template <>
float readField<float>(platform::Platform& platform, bool stayOnLine) {
    return readUntilValid(platform, stayOnLine, [](std::string_view line) {
        ParsedField<double> field = parseNumberField(line);
        // The number is checked as a double before narrowing: 1E39 is above the largest float,
        // about 3.4E38, and is refused as an overflow.
        if (field.error == FieldError::None &&
            std::fabs(field.value) > std::numeric_limits<float>::max()) {
            return ParsedField<float>{0, FieldError::Overflow};
        }
        return ParsedField<float>{static_cast<float>(field.value), field.error};
    });
}

template <>
std::int16_t readField<std::int16_t>(platform::Platform& platform, bool stayOnLine) {
    return readUntilValid(platform, stayOnLine, [](std::string_view line) {
        ParsedField<double> field = parseNumberField(line);
        double rounded = std::nearbyint(field.value);  // halves to even
        // The range applies to the rounded number: 32767.4 becomes 32767 and is taken, 32767.5
        // becomes 32768 and is refused.
        if (field.error == FieldError::None && (rounded < -32768 || rounded > 32767)) {
            return ParsedField<std::int16_t>{0, FieldError::Overflow};
        }
        return ParsedField<std::int16_t>{static_cast<std::int16_t>(rounded), field.error};
    });
}

}  // namespace shell

/*
 * Asks the operator questions that show a default value. chooseKey reacts to single keys, while
 * the text and number questions read a line through shell/line_entry.h and take an empty one as
 * keeping the default. The number questions read their answer as a text field and check it here,
 * so that empty input is told from 0 and a bad answer brings the whole question back. Results are
 * written through the reference that also supplied the default.
 */
#include "shell/prompts.h"

#include <cmath>
#include <limits>

#include "platform/cp866_literal.h"
#include "shell/field_parser.h"
#include "shell/line_entry.h"
#include "shell/number_text.h"

namespace shell {

using platform::DosColour;

namespace {

constexpr DosColour QUESTION_COLOUR = DosColour::Brown;
constexpr DosColour DEFAULT_WORDS_COLOUR = DosColour::LightMagenta;
constexpr DosColour DEFAULT_VALUE_COLOUR = DosColour::Yellow;
constexpr DosColour NUMBER_QUESTION_COLOUR = DosColour::LightCyan;

char upperAscii(char c) {
    // Only a to z change; the Cyrillic bytes of code page 866 pass through as they are.
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string upperAscii(std::string text) {
    for (char& c : text) {
        c = upperAscii(c);
    }
    return text;
}

bool onlyCharactersOf(std::string_view text, std::string_view allowed) {
    // An empty text passes, so the callers deal with it beforehand.
    return text.find_first_not_of(allowed) == std::string_view::npos;
}

// "( По умолчанию = value ) " with the words given.
void printDefault(platform::TextScreen& screen, std::string_view open, std::string_view words,
                  std::string_view value, std::string_view close) {
    printTwoColour(screen, open, words, QUESTION_COLOUR, DEFAULT_WORDS_COLOUR);
    printTwoColour(screen, value, close, DEFAULT_VALUE_COLOUR, QUESTION_COLOUR);
}

}  // namespace

void printTwoColour(platform::TextScreen& screen, std::string_view text1, std::string_view text2,
                    DosColour colour1, DosColour colour2) {
    screen.setColour(colour1);
    screen.print(text1);
    screen.setColour(colour2);
    screen.print(text2);
}

std::string chooseKey(platform::Platform& platform, std::string_view allowed,
                      std::string& defaultKey) {
    platform::TextScreen& screen = platform.screen;
    printTwoColour(screen, "( ", "По умолчанию - "_cp866, QUESTION_COLOUR, DEFAULT_WORDS_COLOUR);
    for (;;) {
        printTwoColour(screen, defaultKey, " )", DEFAULT_VALUE_COLOUR, QUESTION_COLOUR);
        platform::Key key = platform.keyboard.readKey();
        while (key.isExtended()) {  // cursor and function keys choose nothing
            key = platform.keyboard.readKey();
        }
        if (key.code != platform::KEY_ENTER) {
            // The key becomes the shown default even if it is not allowed; the loop then goes on
            // until an allowed one stands there.
            defaultKey = std::string(1, upperAscii(static_cast<char>(key.code)));
        }
        // One key character and " )" make three columns, so the next round overwrites them; a
        // default of another length would leave the cursor elsewhere.
        screen.moveBack(3);
        // An empty default is tested separately because find reports an empty text as found.
        if (!defaultKey.empty() && allowed.find(defaultKey) != std::string_view::npos) {
            break;
        }
    }
    screen.newLine();
    screen.setColour(QUESTION_COLOUR);
    return defaultKey;
}

void enterText(platform::Platform& platform, std::string_view question, std::string& value,
               int indent) {
    platform::TextScreen& screen = platform.screen;
    screen.setColour(QUESTION_COLOUR);
    screen.print(std::string(static_cast<std::size_t>(std::max(indent, 0)), ' '));
    screen.print(question);
    printDefault(screen, "( ", "По умолчанию - "_cp866, value, " ) ");
    std::string line = readLine(platform);
    // Enter alone leaves the old value as it is, without upper-casing it.
    if (!line.empty()) {
        value = upperAscii(std::move(line));
    }
}

void enterNumber(platform::Platform& platform, std::string_view question, float& value) {
    platform::TextScreen& screen = platform.screen;
    for (;;) {
        screen.setColour(NUMBER_QUESTION_COLOUR);
        screen.advanceToColumn(5);
        screen.print(question);
        printDefault(screen, "( ", "По умолчанию = "_cp866, numberText(value), " ) ");
        std::string field = readField<std::string>(platform, false);
        if (field.empty()) {
            return;
        }
        if (!onlyCharactersOf(field, "0123456789.-Ee")) {
            continue;
        }
        // A number too large for the value is asked for again rather than stored as infinity.
        auto number = leadingNumber(field);
        if (number && std::fabs(*number) <= std::numeric_limits<float>::max()) {
            value = static_cast<float>(*number);
            return;
        }
    }
}

void enterBoundedNumber(platform::Platform& platform, float& value, std::string_view question,
                        float lowest, float highest, std::int16_t& changed) {
    float working = value;
    // The caller's value stays untouched until the number is in range. With bounds 0 and 360 an
    // answer of 400 is refused and then shown as the next default, so Enter alone repeats the
    // question.
    do {
        enterNumber(platform, question, working);
    } while (!(lowest <= working && working <= highest));
    // The flag is set here but not cleared, so one variable can collect the changes of several
    // questions.
    if (working != value) {
        value = working;
        changed = -1;
    }
}

void enterInteger(platform::Platform& platform, std::string_view question, std::int16_t& value) {
    platform::TextScreen& screen = platform.screen;
    const std::string defaultText = numberText(value);
    for (;;) {
        screen.setColour(NUMBER_QUESTION_COLOUR);
        screen.print(question);
        printDefault(screen, " ( ", "По умолчанию -"_cp866, defaultText, " ) ");
        std::string field = readField<std::string>(platform, false);
        if (field.empty()) {
            return;
        }
        // Digits only: a minus sign brings the question back, though a negative default can still
        // be kept with Enter.
        if (!onlyCharactersOf(field, "0123456789")) {
            continue;
        }
        // Leading zeros are harmless; a number beyond the 16-bit range is asked for again.
        std::size_t first = field.find_first_not_of('0');
        std::string_view digits =
            first == std::string::npos ? "0" : std::string_view(field).substr(first);
        // At most five digits reach stoi, so it cannot overflow: "00012" is read as 12, "40000" is
        // asked for again.
        if (digits.size() <= 5 && std::stoi(std::string(digits)) <= 32767) {
            value = static_cast<std::int16_t>(std::stoi(std::string(digits)));
            return;
        }
    }
}

void showDiskNotDefined(platform::Platform& platform) {
    platform::TextScreen& screen = platform.screen;
    platform.speaker.beep();
    screen.newLine();
    screen.setColour(DosColour::LightGreen);
    screen.advanceToColumn(20);
    screen.print("Д И С К   Н Е   О П Р Е Д Е Л Е Н !!!"_cp866);
    screen.newLine();
}

}  // namespace shell

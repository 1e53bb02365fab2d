/*
 * Builds a screenful of text asking for a larger terminal. Both messages are wrapped to the
 * terminal's width, the Russian one joins only when it fits whole beneath the English, and each
 * line is then placed by its own cursor position, centred both ways. Widths are counted in
 * characters, since byte counts would push the Russian lines off centre.
 */
#include "platform/terminal/enlarge_request.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace platform::terminal {

namespace {

// Characters, not bytes: the Russian text takes two bytes a letter.
int widthOf(std::string_view utf8) {
    return static_cast<int>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The byte length of the first `characters` characters.
std::size_t prefixBytes(std::string_view utf8, int characters) {
    std::size_t end = 0;
    for (int seen = 0; end < utf8.size(); ++end) {
        // Stops only at the start of a character, so a letter is never split: two characters of
        // "Для" end at byte 4.
        if ((utf8[end] & 0xC0) != 0x80 && seen++ == characters) {
            break;
        }
    }
    return end;
}

// Breaks the text at blanks into lines of at most `width` characters; a word longer than a
// line is cut.
std::vector<std::string> wrap(std::string_view text, int width) {
    std::vector<std::string> lines;
    std::string line;
    while (!text.empty()) {
        std::size_t blank = text.find(' ');
        std::string_view word = text.substr(0, blank);
        text = blank == std::string_view::npos ? std::string_view{} : text.substr(blank + 1);
        // At width 4 "jr4lab" gives the line "jr4l", and "ab" begins the next one, which later
        // words may join.
        while (widthOf(word) > width) {
            if (!line.empty()) {
                lines.push_back(std::move(line));
                line.clear();
            }
            std::size_t cut = prefixBytes(word, width);
            lines.emplace_back(word.substr(0, cut));
            word.remove_prefix(cut);
        }
        if (word.empty()) {
            // Two blanks in a row give an empty word, which must not add a blank of its own.
            continue;
        }
        if (!line.empty() && widthOf(line) + 1 + widthOf(word) > width) {
            lines.push_back(std::move(line));
            line.clear();
        }
        if (!line.empty()) {
            line += ' ';
        }
        line += word;
    }
    if (!line.empty()) {
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace

std::string enlargeRequest(TerminalSize size) {
    // At width 0 wrap() would cut nothing off a word and never end.
    int width = std::max(size.columns, 1);
    std::string measured = std::to_string(size.columns) + " x " + std::to_string(size.rows);
    std::vector<std::string> lines =
        wrap("jr4lab needs a terminal of at least 80 x 25; this one is " + measured +
                 ". Please enlarge it.",
             width);
    std::vector<std::string> russian = wrap("Для jr4lab нужен терминал не меньше 80 x 25; этот " +
                                                measured + ". Пожалуйста, увеличьте его.",
                                            width);
    // The 1 is the blank line between the two texts.
    if (lines.size() + 1 + russian.size() <= static_cast<std::size_t>(size.rows)) {
        lines.emplace_back();
        lines.insert(lines.end(), russian.begin(), russian.end());
    }
    int shown = std::min(static_cast<int>(lines.size()), size.rows);
    // Three lines in ten rows start at row 4: 7 / 2 + 1, as terminal rows count from 1.
    int top = (size.rows - shown) / 2 + 1;

    std::string out = "\x1b[0m\x1b[?25l\x1b[2J";
    for (int index = 0; index < shown; ++index) {
        const std::string& line = lines[static_cast<std::size_t>(index)];
        int left = (size.columns - widthOf(line)) / 2 + 1;
        out += "\x1b[" + std::to_string(top + index) + ';' + std::to_string(left) + 'H';
        out += line;
    }
    return out;
}

}  // namespace platform::terminal

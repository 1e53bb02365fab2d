#include "specimens/pmd_text.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "platform/cp866.h"
#include "platform/cp866_literal.h"
#include "specimens/pmd_layout.h"
#include "specimens/step_label.h"

namespace specimens {
namespace {

constexpr std::size_t HEADER_LINE = 2;
constexpr std::size_t TAB_STOP = 8;
// The comment of a data line starts at column 75: tabs before it are layout, after it text.
constexpr std::size_t COMMENT_INDEX = 74;
constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

// `separator` joins the line's number and the operator's detail on the screen.
PmdProblem problemAt(std::size_t lineNumber, std::string_view separator,
                     const std::string& shownDetail, std::string englishDetail) {
    return {lineNumber,
            std::string("СТРОКА "_cp866) + std::to_string(lineNumber) + std::string(separator) +
                shownDetail,
            std::move(englishDetail)};
}

// The characters of a line of valid UTF-8, or nothing when it is not (an overlong form or a
// surrogate counts as not UTF-8: such a file is code page 866 text).
std::optional<std::u32string> utf8Characters(std::string_view line) {
    std::u32string characters;
    platform::Utf8Decoder decoder;
    int bytes = 0;
    for (char byte : line) {
        ++bytes;
        switch (decoder.add(static_cast<unsigned char>(byte))) {
            case platform::Utf8Decoder::Status::Incomplete:
                break;
            case platform::Utf8Decoder::Status::Invalid:
                return std::nullopt;
            case platform::Utf8Decoder::Status::Complete: {
                const char32_t c = decoder.character();
                const int needed = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
                if (needed != bytes || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
                    return std::nullopt;
                }
                characters += c;
                bytes = 0;
                break;
            }
        }
    }
    if (bytes != 0) {
        return std::nullopt;
    }
    return characters;
}

// How the bytes are taken, with their characters when that is UTF-8.
struct Reading {
    FileEncoding encoding = FileEncoding::Cp866;
    std::vector<std::u32string> characters;  // for UTF-8, without the byte-order mark
};

bool boxDrawingByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0xB0 && byte <= 0xDF;
}

Reading readingOf(const std::vector<std::string>& lines) {
    Reading reading;
    if (std::none_of(lines.begin(), lines.end(),
                     [](const std::string& line) { return beyondAscii(line); })) {
        return reading;
    }
    std::vector<std::u32string> characters;
    characters.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        if (i == 0 && line.starts_with(UTF8_BOM)) {
            line.remove_prefix(UTF8_BOM.size());
        }
        auto decoded = utf8Characters(line);
        if (!decoded) {
            return reading;  // not UTF-8: code page 866 as the program writes it
        }
        characters.push_back(std::move(*decoded));
    }
    const bool marked = lines.front().starts_with(UTF8_BOM);
    const bool allHeld = std::all_of(characters.begin(), characters.end(), [](const auto& line) {
        return std::all_of(line.begin(), line.end(),
                           [](char32_t c) { return platform::unicodeToCp866(c).has_value(); });
    });
    const bool lettersOnly = std::none_of(lines.begin(), lines.end(), [](const std::string& line) {
        return std::any_of(line.begin(), line.end(), boxDrawingByte);
    });
    if (marked || allHeld || !lettersOnly) {
        reading.encoding = FileEncoding::Utf8;
        reading.characters = std::move(characters);
    }
    return reading;
}

std::optional<PmdProblem> fromUtf8(std::vector<std::string>& lines,
                                   const std::vector<std::u32string>& decoded) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string text;
        text.reserve(decoded[i].size());
        for (char32_t c : decoded[i]) {
            auto byte = platform::unicodeToCp866(c);
            if (!byte) {
                char code[16];
                std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
                return problemAt(i + 1, ": ",
                                 std::string("ЗНАКА "_cp866) + code +
                                     std::string(" НЕТ В КОДОВОЙ ТАБЛИЦЕ 866"_cp866),
                                 std::string("the character ") + code + " is not in code page 866");
            }
            text += static_cast<char>(*byte);
        }
        lines[i] = std::move(text);
    }
    return std::nullopt;
}

// Tabs up to column `limit` (an index from 0) go to the next stop; the rest stays as it is.
std::string expandTabs(std::string_view line, std::size_t limit) {
    std::string out;
    out.reserve(line.size());
    std::size_t i = 0;
    for (; i < line.size() && out.size() < limit; ++i) {
        if (line[i] == '\t') {
            out.append(TAB_STOP - out.size() % TAB_STOP, ' ');
        } else {
            out += line[i];
        }
    }
    out.append(line.substr(i));
    return out;
}

// A tab typed into a step label stands in the label's field, the blank after the field and
// the program's columns following: such a line is read as it was written.
bool tabsOnlyInStepLabel(std::string_view line) {
    return line.size() > STEP_LABEL_WIDTH && line[STEP_LABEL_WIDTH] == ' ' &&
           line.find('\t', STEP_LABEL_WIDTH) >= COMMENT_INDEX;
}

}  // namespace

bool beyondAscii(std::string_view line) {
    return std::any_of(line.begin(), line.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

FileEncoding fileEncoding(const std::vector<std::string>& lines) {
    return readingOf(lines).encoding;
}

std::string utf8Line(std::string_view line) {
    std::string out;
    out.reserve(line.size() * 2);
    for (char byte : line) {
        // Control bytes stay themselves: a tab is a tab, not the glyph the screen shows.
        const auto code = static_cast<unsigned char>(byte);
        platform::appendUtf8(out, code < 0x80 ? char32_t{code} : platform::CP866_GLYPHS[code]);
    }
    return out;
}

std::vector<std::string> encodedForFile(std::vector<std::string> lines) {
    if (lines.empty() || fileEncoding(lines) == FileEncoding::Cp866) {
        return lines;
    }
    for (std::string& line : lines) {
        line = utf8Line(line);
    }
    lines.front().insert(0, UTF8_BOM);
    return lines;
}

std::optional<PmdProblem> toProgramText(std::vector<std::string>& lines) {
    const Reading reading = readingOf(lines);
    if (reading.encoding == FileEncoding::Utf8) {
        if (auto problem = fromUtf8(lines, reading.characters)) {
            return problem;
        }
    }
    for (std::size_t i = HEADER_LINE - 1; i < lines.size(); ++i) {
        if (i + 1 == HEADER_LINE + 1) {
            continue;  // the column titles are never read
        }
        const bool header = i + 1 == HEADER_LINE;
        if (lines[i].find('\t') != std::string::npos &&
            (header || !tabsOnlyInStepLabel(lines[i]))) {
            lines[i] = expandTabs(lines[i], header ? std::string::npos : COMMENT_INDEX);
        }
    }
    return std::nullopt;
}

std::optional<PmdProblem> unreadableHeader(std::string_view headerLine) {
    if (auto value = unreadableHeaderValue(headerLine)) {
        return unreadableValueAt(HEADER_LINE, *value);
    }
    return std::nullopt;
}

PmdProblem unreadableValueAt(std::size_t lineNumber, const UnreadableValue& value) {
    const std::size_t first = value.text.find_first_not_of(' ');
    const std::string text = value.text.substr(first, value.text.find_last_not_of(' ') - first + 1);
    constexpr std::size_t SHOWN = 12;  // enough to recognise the text, short enough for a row
    const std::string quoted =
        "\"" + text.substr(0, SHOWN) + (text.size() > SHOWN ? "...\"" : "\"");
    return problemAt(lineNumber, ", ",
                     std::string(value.field) + std::string(": НЕ ЧИСЛО "_cp866) + quoted,
                     std::string(value.field) + ": not a number " + quoted);
}

PmdProblem notWholeLineAt(std::size_t lineNumber) {
    return problemAt(lineNumber, ": ", std::string("НЕПОЛНАЯ СТРОКА ДАННЫХ"_cp866),
                     "a data line cut short");
}

PmdProblem outOfColumnsAt(std::size_t lineNumber) {
    return problemAt(lineNumber, ": ", std::string("ЗНАЧЕНИЯ НЕ В СВОИХ СТОЛБЦАХ"_cp866),
                     "values out of their columns");
}

}  // namespace specimens

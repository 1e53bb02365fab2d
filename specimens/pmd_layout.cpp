#include "specimens/pmd_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

#include "shell/output_template.h"
#include "specimens/number_value.h"
#include "specimens/step_label.h"

namespace specimens {
namespace {

constexpr std::string_view HEADER_TEMPLATE =
    R"(\      \  a=###.#   b=####.#  s=###.#   d=###.#   v=##.#E-6m3)";
constexpr char OVERFLOW_MARK = '%';

// Columns `first` to `last` of a line, counted from 1, cut where the line ends.
std::string_view columns(std::string_view line, std::size_t first, std::size_t last) {
    if (first > line.size()) {
        return {};
    }
    return line.substr(first - 1, last - first + 1);
}

// A value too wide for its field is written as "%" and all its digits, which moves the rest
// of the line to the right. In such a line each value is found after its label instead: the
// text from the label, and the "%" after it, up to the next label (or the end of the line).
std::string_view textAfterLabel(std::string_view line, std::string_view label,
                                std::string_view nextLabel, std::size_t& from) {
    std::size_t at = line.find(label, from);
    if (at == std::string_view::npos) {
        return {};
    }
    from = at + label.size();
    std::string_view rest = line.substr(from);
    std::size_t start = rest.find_first_not_of(' ');
    if (start != std::string_view::npos && rest[start] == OVERFLOW_MARK) {
        rest.remove_prefix(start + 1);
    }
    return rest.substr(0, nextLabel.empty() ? rest.size() : rest.find(nextLabel));
}

constexpr std::size_t HEADER_VALUES = 5;
constexpr std::array<std::string_view, HEADER_VALUES> HEADER_LABELS = {
    "a=", "b=", "s=", "d=", "v="};
// The volume is written in cm³ followed by "E-6m3"; one too wide for its field may have an
// exponent of its own ("% 8.0D+06E-6m3"), so there the cm³ are read apart from the unit.
constexpr std::string_view VOLUME_UNIT = "E-6m3";

// The texts of a, b, s, d and v in line 2.
struct HeaderTexts {
    std::array<std::string_view, HEADER_VALUES> values;
    bool volumeInCm3 = false;  // else the text holds the cm³ and the "E-6": cubic metres
};

HeaderTexts headerTexts(std::string_view line) {
    constexpr std::size_t AFTER_NAME = 8;
    HeaderTexts texts;
    if (line.find(OVERFLOW_MARK, AFTER_NAME) == std::string_view::npos) {
        texts.values = {columns(line, 13, 18), columns(line, 23, 28), columns(line, 33, 38),
                        columns(line, 43, 48), columns(line, 53, 59)};
        return texts;
    }
    std::size_t from = AFTER_NAME;
    for (std::size_t i = 0; i < HEADER_VALUES; ++i) {
        const bool last = i + 1 == HEADER_VALUES;
        texts.values[i] =
            textAfterLabel(line, HEADER_LABELS[i], last ? VOLUME_UNIT : HEADER_LABELS[i + 1], from);
    }
    texts.volumeInCm3 = line.find(VOLUME_UNIT, from) != std::string_view::npos;
    return texts;
}

// A field that holds one number, nothing (a blank field, or one that the end of a short line
// cut off, reads as 0), or the word the program writes for a value that is not a finite
// number (read as 0 too).
bool holdsValue(std::string_view text, double perValue = 1) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos || holdsOneNumber(text, perValue)) {
        return true;
    }
    const std::string_view word = text.substr(first, text.find_last_not_of(' ') - first + 1);
    return word == "INF" || word == "-INF" || word == "NAN";
}

float volumeInCubicMetres(const HeaderTexts& texts) {
    if (!texts.volumeInCm3) {
        return singleValue(texts.values[4]);
    }
    const double cubicMetres = numberValue(texts.values[4]) / CM3_PER_M3;
    return std::fabs(cubicMetres) <= std::numeric_limits<float>::max()
               ? static_cast<float>(cubicMetres)
               : 0;
}

// The value that starts at or after `at`, "%" and all, up to the blank after it; `at` is left
// at that blank. For a data line in which a value too wide for its field moved the rest.
std::string_view nextValueText(std::string_view line, std::size_t& at) {
    at = std::min(line.find_first_not_of(' ', at), line.size());
    if (at < line.size() && line[at] == OVERFLOW_MARK) {
        at = std::min(line.find_first_not_of(' ', at + 1), line.size());
    }
    const std::size_t end = std::min(line.find(' ', at), line.size());
    const std::string_view text = line.substr(at, end - at);
    at = end;
    return text;
}

constexpr std::size_t DATA_VALUES = 9;
constexpr std::array<std::string_view, DATA_VALUES> DATA_VALUE_NAMES = {
    "Xc", "Yc", "Zc", "MAG", "Dg", "Ig", "Ds", "Is", "a95"};

// The texts of Xc, Yc, Zc, MAG, Dg, Ig, Ds, Is and a95 in a data line, and the comment.
struct DataLineTexts {
    std::array<std::string_view, DATA_VALUES> values;
    std::string_view comment;
};

bool movedByWideValue(std::string_view line) {
    return columns(line, 6, 70).find(OVERFLOW_MARK) != std::string_view::npos;
}

// Where each value of a data line and its comment begin; the column before each is blank in
// every line the program writes in its columns.
constexpr std::array<std::size_t, DATA_VALUES + 1> FIRST_COLUMNS = {6,  16, 26, 36, 46,
                                                                    52, 58, 64, 70, 75};

// Whether the columns between the fields hold blanks (or lie past the line's end): else a value
// runs over its field, and its columns would cut it ("-2.84E-06" moved right by one gives
// "-2.84E-0", -2.84), or a sign before its field would be lost.
bool fieldsParted(std::string_view line) {
    return std::all_of(FIRST_COLUMNS.begin(), FIRST_COLUMNS.end(), [&](std::size_t first) {
        return first - 1 > line.size() || line[first - 2] == ' ';
    });
}

DataLineTexts dataLineTexts(std::string_view line) {
    DataLineTexts texts;
    if (movedByWideValue(line)) {
        std::size_t at = 4;
        for (std::string_view& value : texts.values) {
            value = nextValueText(line, at);
        }
        // One blank after the alpha95, then the comment.
        texts.comment = at < line.size() ? line.substr(at + 1) : std::string_view{};
        return texts;
    }
    for (std::size_t i = 0; i < DATA_VALUES; ++i) {
        texts.values[i] = columns(line, FIRST_COLUMNS[i], FIRST_COLUMNS[i + 1] - 2);
    }
    texts.comment = columns(line, 75, line.size());
    return texts;
}

bool isDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool holdsStepLabelAlone(std::string_view line) {
    constexpr std::size_t LABEL_WIDTH = 4;
    if (line.find_first_not_of(' ', LABEL_WIDTH) != std::string_view::npos) {
        return false;
    }
    std::string_view label = columns(line, 1, LABEL_WIDTH);
    label = label.substr(0, label.find_last_not_of(' ') + 1);
    return label == "NRM" || label == "ARN" ||
           ((label.starts_with('T') || label.starts_with('M')) && isDigits(label.substr(1)));
}

std::string twoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

std::string dateAndTime(const platform::DateTime& when) {
    char year[16];
    std::snprintf(year, sizeof year, "%04d", when.year);
    return twoDigits(when.month) + "-" + twoDigits(when.day) + "-" + year + " " +
           twoDigits(when.hour) + ":" + twoDigits(when.minute);
}

// The word that starts at or after `at`, up to the blank or tab after it (tabs past the columns
// stay in a line, pmd_text.h); `at` is left there.
std::string_view nextWord(std::string_view line, std::size_t& at) {
    constexpr std::string_view BLANKS = " \t";
    at = std::min(line.find_first_not_of(BLANKS, at), line.size());
    const std::size_t end = std::min(line.find_first_of(BLANKS, at), line.size());
    const std::string_view word = line.substr(at, end - at);
    at = end;
    return word;
}

// The line by its words: a step label of at most four characters that is no number (or none),
// the nine values, each one whole number, then one blank (or tab) and the comment. Nothing
// where that is not certain: a number where the label or the comment begins (a label "20" or
// one with a blank inside, a comment that begins with a number), a value missing or not one
// number, a label too long for its field, or an alpha95 that ends the line without a digit
// after its point ("2." or "2" of a torn "2.1").
std::optional<MeasurementLine> readByWords(std::string_view line) {
    MeasurementLine read;
    std::size_t at = 0;
    const std::string_view first = nextWord(line, at);
    if (oneNumberValue(first)) {
        at = 0;  // no label: the first word is Xc
    } else if (first.size() > STEP_LABEL_WIDTH) {
        return std::nullopt;
    } else {
        read.stepLabel = std::string(first);
    }
    read.stepLabel.resize(STEP_LABEL_WIDTH, ' ');  // as its field reads back, blanks and all
    std::string_view word;
    for (float* value : {&read.Xc, &read.Yc, &read.Zc, &read.MAG, &read.Dg, &read.Ig, &read.Ds,
                         &read.Is, &read.a95}) {
        word = nextWord(line, at);
        const auto number = oneNumberValue(word);
        if (!number) {
            return std::nullopt;
        }
        *value = *number;
    }
    const std::size_t afterValues = at;
    if (oneNumberValue(nextWord(line, at))) {
        return std::nullopt;
    }
    const std::size_t point = word.find('.');
    if (afterValues == line.size() &&
        (point == std::string_view::npos || !isDigits(word.substr(point + 1)))) {
        return std::nullopt;
    }
    read.comment = std::string(line.substr(std::min(afterValues + 1, line.size())));
    return read;
}

// A data line's values by their columns (or after a value too wide for its field, by their
// words), each read once; when `checked`, the first field that holds text but not one number
// stops it.
std::variant<MeasurementLine, UnreadableValue> readDataLine(std::string_view line, bool checked) {
    const DataLineTexts texts = dataLineTexts(line);
    MeasurementLine read;
    read.stepLabel = std::string(columns(line, 1, 4));
    std::size_t i = 0;
    for (float* value : {&read.Xc, &read.Yc, &read.Zc, &read.MAG, &read.Dg, &read.Ig, &read.Ds,
                         &read.Is, &read.a95}) {
        const std::string_view text = texts.values[i];
        if (const auto written = writtenFieldValue(text)) {
            *value = *written;  // the program's own layout, the form of nearly every field
        } else if (!checked) {
            *value = singleValue(text);
        } else if (const auto number = oneNumberValue(text)) {
            *value = *number;
        } else if (!holdsValue(text)) {
            return UnreadableValue{DATA_VALUE_NAMES[i], std::string(text)};
        }  // else blank, or a word of infinity or NaN: 0, as singleValue reads it
        ++i;
    }
    read.comment = std::string(texts.comment);
    return read;
}

}  // namespace

std::string pmdHeaderLine(const SpecimenHeader& header, const platform::DateTime& written) {
    return shell::formatWithTemplate(HEADER_TEMPLATE,
                                     {std::string_view(header.name), header.a, header.b, header.s,
                                      header.d, volumeCm3(header.v)}) +
           "  " + dateAndTime(written);
}

std::string pmdDataLine(const MeasurementLine& line) {
    std::string text = shell::formatWithTemplate("\\  \\ ", {std::string_view(line.stepLabel)});
    text +=
        shell::formatWithTemplate("##.##^^^^ ##.##^^^^ ##.##^^^^ ", {line.Xc, line.Yc, line.Zc});
    text += shell::formatWithTemplate("##.##^^^^ ", {line.MAG});
    text += shell::formatWithTemplate("###.# ###.# ", {line.Dg, line.Ig});
    text += shell::formatWithTemplate("###.# ###.# ", {line.Ds, line.Is});
    text += shell::formatWithTemplate("##.# &", {line.a95, std::string_view(line.comment)});
    return text;
}

std::vector<std::string> pmdFileLines(const Specimen& specimen, const platform::DateTime& written,
                                      bool withData) {
    std::vector<std::string> lines;
    lines.reserve(3 + (withData ? specimen.lines.size() : 0));
    lines.push_back(specimen.header.remark);
    lines.push_back(pmdHeaderLine(specimen.header, written));
    lines.emplace_back(PMD_COLUMN_TITLES);
    if (withData) {
        for (const MeasurementLine& line : specimen.lines) {
            lines.push_back(pmdDataLine(line));
        }
    }
    return lines;
}

void readPmdHeaderLine(std::string_view line, SpecimenHeader& header) {
    const HeaderTexts texts = headerTexts(line);
    header.a = singleValue(texts.values[0]);
    header.b = singleValue(texts.values[1]);
    header.s = singleValue(texts.values[2]);
    header.d = singleValue(texts.values[3]);
    header.v = volumeInCubicMetres(texts);
}

std::optional<UnreadableValue> unreadableHeaderValue(std::string_view line) {
    const HeaderTexts texts = headerTexts(line);
    for (std::size_t i = 0; i < HEADER_VALUES; ++i) {
        const bool volumeInCm3 = i == HEADER_VALUES - 1 && texts.volumeInCm3;
        if (!holdsValue(texts.values[i], volumeInCm3 ? CM3_PER_M3 : 1)) {
            return UnreadableValue{HEADER_LABELS[i].substr(0, 1), std::string(texts.values[i])};
        }
    }
    return std::nullopt;
}

MeasurementLine readPmdDataLine(std::string_view line) {
    return std::get<MeasurementLine>(readDataLine(line, false));
}

std::variant<MeasurementLine, UnreadableValue, ValuesOutOfColumns, LineCutShort>
readCheckedPmdDataLine(std::string_view line) {
    constexpr std::size_t ALPHA95_END = 73;
    const bool wide = movedByWideValue(line);
    if (!wide && !fieldsParted(line)) {
        if (auto words = readByWords(line)) {
            return std::move(*words);
        }
        // A field that holds no number is named as in any other line; else the columns cut a
        // value.
        auto read = readDataLine(line, true);
        if (auto* unreadable = std::get_if<UnreadableValue>(&read)) {
            return std::move(*unreadable);
        }
        return ValuesOutOfColumns{};
    }
    auto read = readDataLine(line, true);
    auto* measured = std::get_if<MeasurementLine>(&read);
    if (measured == nullptr) {
        return std::get<UnreadableValue>(std::move(read));
    }
    const bool whole = wide ? !dataLineTexts(line).values.back().empty()
                            : line.find_first_not_of(' ') == std::string_view::npos ||
                                  line.size() >= ALPHA95_END || holdsStepLabelAlone(line);
    if (!whole) {
        return LineCutShort{};
    }
    return std::move(*measured);
}

}  // namespace specimens

#include "specimens/pmd_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "shell/output_template.h"
#include "specimens/number_value.h"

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

float valueAt(std::string_view line, std::size_t first, std::size_t last) {
    return singleValue(columns(line, first, last));
}

// A value too wide for its field is written as "%" and all its digits, which moves the rest
// of the line to the right. In such a line each value is found after its label instead.
std::string_view textAfterLabel(std::string_view line, std::string_view label, std::size_t& from) {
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
    return rest;
}

float valueAfterLabel(std::string_view line, std::string_view label, std::size_t& from) {
    return singleValue(textAfterLabel(line, label, from));
}

// The volume is written in cm³ followed by "E-6m3"; one too wide for its field may have an
// exponent of its own ("% 8.0D+06E-6m3"), so the cm³ are read apart from the unit.
float volumeAfterLabel(std::string_view line, std::size_t& from) {
    constexpr std::string_view UNIT = "E-6m3";
    std::string_view text = textAfterLabel(line, "v=", from);
    std::size_t unit = text.find(UNIT);
    if (unit == std::string_view::npos) {
        return singleValue(text);
    }
    const double cubicMetres = numberValue(text.substr(0, unit)) / 1000000.0;
    return std::fabs(cubicMetres) <= std::numeric_limits<float>::max()
               ? static_cast<float>(cubicMetres)
               : 0;
}

// The value that starts at or after `at`, "%" and all, up to the blank after it; `at` is left
// at that blank. For a data line in which a value too wide for its field moved the rest.
float nextValue(std::string_view line, std::size_t& at) {
    at = std::min(line.find_first_not_of(' ', at), line.size());
    if (at < line.size() && line[at] == OVERFLOW_MARK) {
        at = std::min(line.find_first_not_of(' ', at + 1), line.size());
    }
    const std::size_t end = std::min(line.find(' ', at), line.size());
    const float value = singleValue(line.substr(at, end - at));
    at = end;
    return value;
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

}  // namespace

std::string pmdHeaderLine(const SpecimenHeader& header, const platform::DateTime& written) {
    const double volumeCm3 = static_cast<double>(header.v) * 1000000.0;
    return shell::formatWithTemplate(HEADER_TEMPLATE, {std::string_view(header.name), header.a,
                                                       header.b, header.s, header.d, volumeCm3}) +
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
    constexpr std::size_t AFTER_NAME = 8;
    if (line.find(OVERFLOW_MARK, AFTER_NAME) == std::string_view::npos) {
        header.a = valueAt(line, 13, 18);
        header.b = valueAt(line, 23, 28);
        header.s = valueAt(line, 33, 38);
        header.d = valueAt(line, 43, 48);
        header.v = valueAt(line, 53, 59);  // the cm³ and the "E-6" after them: cubic metres
        return;
    }
    std::size_t from = AFTER_NAME;
    header.a = valueAfterLabel(line, "a=", from);
    header.b = valueAfterLabel(line, "b=", from);
    header.s = valueAfterLabel(line, "s=", from);
    header.d = valueAfterLabel(line, "d=", from);
    header.v = volumeAfterLabel(line, from);
}

MeasurementLine readPmdDataLine(std::string_view line) {
    MeasurementLine read;
    read.stepLabel = std::string(columns(line, 1, 4));
    if (columns(line, 6, 70).find(OVERFLOW_MARK) != std::string_view::npos) {
        std::size_t at = 4;
        for (float* value : {&read.Xc, &read.Yc, &read.Zc, &read.MAG, &read.Dg, &read.Ig, &read.Ds,
                             &read.Is, &read.a95}) {
            *value = nextValue(line, at);
        }
        // One blank after the alpha95, then the comment.
        read.comment = at < line.size() ? std::string(line.substr(at + 1)) : "";
        return read;
    }
    read.Xc = valueAt(line, 6, 14);
    read.Yc = valueAt(line, 16, 24);
    read.Zc = valueAt(line, 26, 34);
    read.MAG = valueAt(line, 36, 44);
    read.Dg = valueAt(line, 46, 50);
    read.Ig = valueAt(line, 52, 56);
    read.Ds = valueAt(line, 58, 62);
    read.Is = valueAt(line, 64, 68);
    read.a95 = valueAt(line, 70, 73);
    read.comment = std::string(columns(line, 75, line.size()));
    return read;
}

}  // namespace specimens

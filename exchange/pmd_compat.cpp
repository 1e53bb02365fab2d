/*
 * Builds the lines of one file for one specimen: remark, header, column titles, then a line for
 * each step. A helper that meets a value or label with no form in the variant writes the reason
 * into a shared Refused and returns an empty string. The builder stops at the first reason and
 * gives back that alone, without lines.
 */
#include "exchange/pmd_compat.h"

#include <cctype>

#include "analysis/step_vectors.h"
#include "exchange/exchange_text.h"
#include "shell/output_template.h"

namespace exchange {
namespace {

constexpr std::size_t NAME_COLUMNS = 9;
constexpr std::size_t LABEL_DIGITS = 3;
// Its presence in the formatted text tells fitted that the number was too wide for its pattern.
constexpr char OVERFLOW_MARK = '%';

// A value through its template, or nothing when it is too wide for its field.
std::optional<std::string> fitted(std::string_view pattern, double value) {
    std::string text = shell::formatWithTemplate(pattern, {value});
    if (text.find(OVERFLOW_MARK) != std::string::npos) {
        return std::nullopt;
    }
    return text;
}

// "NRM  ", "T050 ", "M005 ": a letter and three digits, or NRM, in five columns.
std::optional<std::string> compatLabel(std::string_view label) {
    const std::string_view step = trimmedLabel(label);
    if (step == "NRM") {
        return "NRM  ";
    }
    // One to three digits may follow the letter, so a bare T and T1000 are both refused.
    if (step.size() < 2 || step.size() > LABEL_DIGITS + 1 || (step[0] != 'T' && step[0] != 'M')) {
        return std::nullopt;
    }
    for (char c : step.substr(1)) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return std::nullopt;
        }
    }
    // Zeros fill the number up to three digits: T50 has 3 characters, so 3 + 1 - 3 = 1 zero goes
    // in and gives "T050 ".
    return std::string(1, step[0]) + std::string(LABEL_DIGITS + 1 - step.size(), '0') +
           std::string(step.substr(1)) + " ";
}

// An empty reason means that nothing has been refused so far.
struct Refused {
    std::string why;
};

std::string headerLine(const specimens::SpecimenHeader& header, Refused& refused) {
    std::string name = asciiText(header.name);
    // Measured after the conversion, because the ASCII text is what takes up the columns.
    if (name.size() > NAME_COLUMNS) {
        refused.why = "its number is longer than 9 letters in ASCII (" + name + ")";
        return {};
    }
    // With the space added next, "a=" starts in the eleventh column however short the name is.
    name.resize(NAME_COLUMNS, ' ');
    std::string line = name + " ";
    const struct {
        const char* name;
        const char* before;
        float value;
    } angles[] = {{"a", "", header.a},
                  {"b", "   ", header.b},
                  {"s", "   ", header.s},
                  {"d", "   ", header.d}};
    for (const auto& angle : angles) {
        auto text = fitted("###.#", angle.value);
        if (!text) {
            refused.why = std::string(angle.name) + " = " + exactNumber(angle.value) +
                          " does not fit 5 columns (-99.9 to 999.9)";
            return {};
        }
        line += std::string(angle.before) + angle.name + "=" + *text;
    }
    // The header holds m3, while the line shows cm3 followed by E-6m3: 0.000011 becomes 11.0. From
    // 99.95 on, rounding to one decimal gives 100.0, which is wider than the four columns.
    const double volumeCm3 = storedValue(header.v) * 1000000.0;
    auto volume = fitted("##.#", volumeCm3);
    // A small negative volume could pass the width test, so the sign is tested separately.
    if (!volume || volumeCm3 < 0) {
        refused.why =
            "its volume of " + derivedNumber(volumeCm3) + " cm3 does not fit (below 99.95)";
        return {};
    }
    return line + "   v=" + *volume + "E-6m3";
}

std::string dataLine(const specimens::Specimen& specimen, const specimens::MeasurementLine& line,
                     Refused& refused) {
    auto label = compatLabel(line.stepLabel);
    if (!label) {
        refused.why = "the step " + asciiText(trimmedLabel(line.stepLabel)) +
                      " has no form there (NRM, or T or M and up to three digits)";
        return {};
    }
    using specimens::CoordinateSystem;
    const specimens::SpecimenHeader& header = specimen.header;
    std::string text = *label + shell::formatWithTemplate("##.##^^^^ ##.##^^^^ ##.##^^^^ ",
                                                          {line.Xc, line.Yc, line.Zc});
    // In single precision, as the program's own MAG, so that the exponent is written "E".
    const auto magnetization =
        static_cast<float>(analysis::length(storedMoment(line)) / storedValue(header.v));
    text += shell::formatWithTemplate("##.##^^^^ ", {magnetization});
    // Directions as the readers compute them from the moment, so that their checks agree.
    for (CoordinateSystem system :
         {CoordinateSystem::Geographic, CoordinateSystem::Stratigraphic}) {
        // Where the vector has no direction, a default one fills the two columns, so that the
        // fields after it stay in place.
        const analysis::Direction direction =
            analysis::directionOf(analysis::stepVector(line, header, system))
                .value_or(analysis::Direction{});
        text += shell::formatWithTemplate("###.# ###.# ",
                                          {direction.declination, direction.inclination});
    }
    auto a95 = fitted("##.#", line.a95);
    if (!a95) {
        refused.why = "the a95 " + exactNumber(line.a95) + " of step " +
                      asciiText(trimmedLabel(line.stepLabel)) + " does not fit (below 99.95)";
        return {};
    }
    // The comment comes last, so its length shifts no column.
    return text + *a95 + " " + asciiText(line.comment);
}

}  // namespace

PmdCompatFile pmdCompatFile(const specimens::Specimen& specimen) {
    PmdCompatFile file;
    Refused refused;
    file.lines.push_back(asciiText(specimen.header.remark));
    file.lines.push_back(headerLine(specimen.header, refused));
    file.lines.emplace_back(PMD_COMPAT_TITLES);
    for (const specimens::MeasurementLine& line : specimen.lines) {
        // The header may already have been refused; going on could replace the first reason with a
        // later one.
        if (!refused.why.empty()) {
            break;
        }
        file.lines.push_back(dataLine(specimen, line, refused));
    }
    // Tested again after the loop, for a refusal at the last step or in the header of a specimen
    // without steps. The lines made so far are dropped.
    if (!refused.why.empty()) {
        return {{}, utf8Text(specimen.header.name) + ": " + refused.why};
    }
    return file;
}

}  // namespace exchange

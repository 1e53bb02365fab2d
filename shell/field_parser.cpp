#include "shell/field_parser.h"

#include <charconv>

namespace shell {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view skipBlanks(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && isBlank(text[start])) {
        ++start;
    }
    return text.substr(start);
}

bool onlyBlanks(std::string_view text) {
    return skipBlanks(text).empty();
}

// Scans a number at the start of text; sets `length` to the characters it used and returns
// the text of the number in the form from_chars reads.
std::string scanNumber(std::string_view text, bool signs, std::size_t& length) {
    std::string number;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || (signs && text[i] == '+'))) {
        // A plus is consumed but not copied, since from_chars does not accept it in front of a
        // number.
        if (text[i] == '-') {
            number += '-';
        }
        ++i;
    }
    std::string mantissa;
    while (i < text.size() && isDigit(text[i])) {
        mantissa += text[i++];
    }
    if (i < text.size() && text[i] == '.') {
        mantissa += text[i++];
        while (i < text.size() && isDigit(text[i])) {
            mantissa += text[i++];
        }
    }
    bool hasDigits = mantissa.find_first_of("0123456789") != std::string::npos;
    // Without digits the number is 0, yet a sign or point already read still counts in the length,
    // so a lone "-" or "." passes as zero.
    number += hasDigits ? mantissa : "0";
    length = i;
    if (i < text.size() &&
        (text[i] == 'E' || text[i] == 'e' || (signs && (text[i] == 'D' || text[i] == 'd')))) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '-' || (signs && text[j] == '+'))) {
            exponent += text[j++];
        }
        std::size_t digitsStart = j;
        while (j < text.size() && isDigit(text[j])) {
            exponent += text[j++];
        }
        // An exponent counts only with digits: "1D+3" becomes "1e3", but "12E" is 12 with the E
        // left over, which parseNumberField answers with Redo.
        if (j > digitsStart) {
            number += exponent;
            length = j;
        }
    }
    return number;
}

// Nothing when the value is too large for a double.
std::optional<double> toDouble(const std::string& number) {
    double value = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Tiny values underflow to zero; huge ones do not fit.
        std::size_t e = number.find('e');
        // from_chars reports both cases with one error code and leaves value unchanged, so the
        // sign of the exponent decides: 1e-400 gives 0, 1e400 nothing.
        bool negativeExponent =
            e != std::string::npos && e + 1 < number.size() && number[e + 1] == '-';
        if (negativeExponent) {
            return 0.0;
        }
        return std::nullopt;
    }
    (void)end;
    return value;
}

}  // namespace

ParsedField<std::string> parseTextField(std::string_view line) {
    std::string_view rest = skipBlanks(line);
    if (!rest.empty() && rest.front() == '"') {
        // Commas and blanks inside the quotes belong to the text. Without a closing quote the text
        // runs to the end of the line and is accepted.
        std::size_t close = rest.find('"', 1);
        std::string text(
            rest.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
        bool clean = close == std::string_view::npos || onlyBlanks(rest.substr(close + 1));
        return {std::move(text), clean ? FieldError::None : FieldError::Redo};
    }
    // A comma ends an unquoted text and makes the result Redo, even when nothing follows it.
    std::size_t comma = rest.find(',');
    std::string_view field = rest.substr(0, comma);
    // Blanks at the end are dropped here only; quoted text keeps its own.
    while (!field.empty() && isBlank(field.back())) {
        field.remove_suffix(1);
    }
    return {std::string(field),
            comma == std::string_view::npos ? FieldError::None : FieldError::Redo};
}

ParsedField<double> parseNumberField(std::string_view line) {
    std::string_view rest = skipBlanks(line);
    std::size_t length = 0;
    std::string number = scanNumber(rest, true, length);
    if (!onlyBlanks(rest.substr(length))) {
        return {0, FieldError::Redo};
    }
    auto value = toDouble(number);
    if (!value) {
        return {0, FieldError::Overflow};
    }
    return {*value, FieldError::None};
}

// Leading blanks are not skipped, so " 12" gives 0 here, whereas parseNumberField reads 12.
std::optional<double> leadingNumber(std::string_view text) {
    std::size_t length = 0;
    return toDouble(scanNumber(text, false, length));
}

}  // namespace shell

/*
 * Fills a template with values: literal text is copied, and each field is replaced by the value
 * whose turn it is. formatWithTemplate walks the pattern with findField, which describes the next
 * field as a Field, and appendValue picks the writer by the kind of field and the type of value.
 * Finite numbers go through DecimalDigits and are rounded before they are laid out, in fixed form
 * by appendFixed or with an exponent by appendExponential, which also takes over numbers far too
 * wide for a fixed field.
 */
#include "shell/output_template.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "shell/decimal_digits.h"

namespace shell {

using platform::DosColour;

namespace {

enum class FieldKind { Number, FixedText, WholeText };

// One field of a template, [begin, end) in it.
struct Field {
    FieldKind kind = FieldKind::Number;
    std::size_t begin = 0;
    std::size_t end = 0;
    std::ptrdiff_t before = 0;  // "#" before the point, or all of them without a point
    std::ptrdiff_t after = 0;   // "#" after the point
    bool hasPoint = false;
    bool exponential = false;
};

constexpr std::string_view EXPONENT_MARK = "^^^^";
// A field that overflows by more than this many characters is written in exponential form.
constexpr std::ptrdiff_t MOST_OVERFLOW = 4;

bool isHashAt(std::string_view pattern, std::size_t at) {
    return at < pattern.size() && pattern[at] == '#';
}

// "##.##^^^^" gives before 2, after 2 and end nine places on. The field may also begin at the
// point, which leaves before at 0.
Field numberFieldAt(std::string_view pattern, std::size_t begin) {
    Field field{.begin = begin};
    std::size_t at = begin;
    while (isHashAt(pattern, at)) {
        ++at;
    }
    field.before = static_cast<std::ptrdiff_t>(at - begin);
    if (at < pattern.size() && pattern[at] == '.') {
        field.hasPoint = true;
        std::size_t decimalsBegin = ++at;
        while (isHashAt(pattern, at)) {
            ++at;
        }
        field.after = static_cast<std::ptrdiff_t>(at - decimalsBegin);
    }
    if (pattern.substr(at).starts_with(EXPONENT_MARK)) {
        field.exponential = true;
        at += EXPONENT_MARK.size();
    }
    field.end = at;
    return field;
}

// The first field at or after `from`; everything before it is literal.
std::optional<Field> findField(std::string_view pattern, std::size_t from) {
    for (std::size_t at = from; at < pattern.size(); ++at) {
        switch (pattern[at]) {
            case '#':
                return numberFieldAt(pattern, at);
            case '.':
                // A point opens a field only with a "#" behind it; otherwise it is literal, such
                // as the full stop of a sentence.
                if (isHashAt(pattern, at + 1)) {
                    return numberFieldAt(pattern, at);
                }
                break;
            case '&':
                return Field{.kind = FieldKind::WholeText, .begin = at, .end = at + 1};
            case '\\': {
                std::size_t close = at + 1;
                while (close < pattern.size() && pattern[close] == ' ') {
                    ++close;
                }
                // Only blanks may stand between the two backslashes; without the closing one the
                // first is literal text.
                if (close < pattern.size() && pattern[close] == '\\') {
                    return Field{.kind = FieldKind::FixedText, .begin = at, .end = close + 1};
                }
                break;
            }
            default:
                break;
        }
    }
    return std::nullopt;
}

void appendBlanks(std::string& out, std::ptrdiff_t count) {
    out.append(static_cast<std::size_t>(std::max<std::ptrdiff_t>(count, 0)), ' ');
}

// The first position holds the sign; the others before the point hold digits, the first of
// them not 0 unless the value is 0.
void appendExponential(std::string& out, const Field& field, double value, char letter) {
    if (field.before > 0) {
        out += value < 0 ? '-' : ' ';
    } else if (value < 0) {
        out += '-';
    }
    // One "#" goes to the sign. In "##.##^^^^" 1234 gets one integer digit and two decimals: it is
    // rounded to the digits 123 with point 4, and the exponent is 4 - 1 = 3, for 1.23.
    std::ptrdiff_t integerDigits = std::max<std::ptrdiff_t>(field.before - 1, 0);
    std::ptrdiff_t decimals = field.hasPoint ? field.after : 0;
    if (integerDigits + decimals == 0) {
        integerDigits = 1;  // a field with room for the sign only still shows one digit
    }
    DecimalDigits digits(value);
    std::ptrdiff_t exponent = 0;
    if (!digits.isZero()) {
        digits.roundToDigits(integerDigits + decimals);
        // The exponent is taken after rounding, which can move the point: with one integer digit
        // and two decimals 9.996 becomes 10.0, so the exponent is 1 and not 0.
        exponent = digits.point() - integerDigits;
    }
    digits.appendTo(out, 0, integerDigits);
    if (field.hasPoint) {
        out += '.';
        digits.appendTo(out, integerDigits, integerDigits + decimals);
    }
    appendExponent(out, letter, exponent);
}

void appendFixed(std::string& out, const Field& field, double value, char letter) {
    bool negative = value < 0;  // a negative zero is no negative value
    DecimalDigits digits(value);
    // Rounding to the decimals comes first because a carry can add an integer digit: 9.96 with one
    // decimal needs two places before the point.
    digits.roundToDecimals(field.after);
    std::ptrdiff_t integerDigits = std::max<std::ptrdiff_t>(digits.point(), 0);
    std::ptrdiff_t integerLength = (negative ? 1 : 0) + integerDigits;
    // A 0 before the point is written only where a "#" is left for it: 0.5 in "##.#" gives " 0.5",
    // while -0.5 in "#.#" gives "-.5".
    bool addZero = integerDigits == 0 && integerLength < field.before;
    if (addZero) {
        ++integerLength;
    }
    std::ptrdiff_t overflow = integerLength - field.before;
    // "##" holds two places: 12345 is three too wide and becomes "%12345"; 1234567 is five too
    // wide and is written after the "%" with an exponent.
    if (overflow > MOST_OVERFLOW) {
        out += '%';
        appendExponential(out, field, value, letter);
        return;
    }
    if (overflow > 0) {
        out += '%';
    }
    appendBlanks(out, -overflow);
    if (negative) {
        out += '-';
    }
    digits.appendTo(out, 0, integerDigits);
    if (addZero) {
        out += '0';
    }
    if (field.hasPoint) {
        out += '.';
        digits.appendTo(out, digits.point(), digits.point() + field.after);
    }
}

void appendNumber(std::string& out, const Field& field, double value, char letter) {
    if (!std::isfinite(value)) {
        // No stored value of the program is infinite or not a number; show it as overflow.
        out += '%';
        out += std::isnan(value) ? "NAN" : value < 0 ? "-INF" : "INF";
    } else if (field.exponential) {
        appendExponential(out, field, value, letter);
    } else {
        appendFixed(out, field, value, letter);
    }
}

void appendText(std::string& out, const Field& field, std::string_view text) {
    if (field.kind == FieldKind::WholeText) {
        out += text;
        return;
    }
    auto width = field.end - field.begin;
    out += text.substr(0, width);
    out.append(width - std::min(width, text.size()), ' ');
}

// Text goes into text fields and numbers into number fields; a mismatch renders nothing.
void appendValue(std::string& out, const Field& field, const TemplateValue& value) {
    bool isText = std::holds_alternative<std::string_view>(value);
    // A mismatched value still uses up its field, as the caller moves on either way.
    if (isText != (field.kind != FieldKind::Number)) {
        return;
    }
    if (const auto* text = std::get_if<std::string_view>(&value)) {
        appendText(out, field, *text);
    } else if (const auto* wide = std::get_if<double>(&value)) {
        appendNumber(out, field, *wide, 'D');
    } else if (const auto* single = std::get_if<float>(&value)) {
        appendNumber(out, field, *single, 'E');
    } else {
        appendNumber(out, field, std::get<std::int16_t>(value), 'E');
    }
}

}  // namespace

std::string formatWithTemplate(std::string_view pattern, std::span<const TemplateValue> values) {
    std::string out;
    std::optional<Field> pending;
    for (const TemplateValue& value : values) {
        // No pending field means the first value, or a pattern used up by earlier ones; with
        // values left it starts again from its beginning.
        if (!pending) {
            pending = findField(pattern, 0);
            if (!pending) {
                return std::string(pattern);  // nothing to fill: the literals once
            }
            out += pattern.substr(0, pending->begin);
        }
        appendValue(out, *pending, value);
        std::size_t position = pending->end;
        pending = findField(pattern, position);
        // The literals up to the next field are written even when no value is left for that field:
        // "#,#" with the single value 1 gives "1,".
        out += pattern.substr(position, pending ? pending->begin - position : pattern.npos);
    }
    return out;
}

std::string formatWithTemplate(std::string_view pattern,
                               std::initializer_list<TemplateValue> values) {
    return formatWithTemplate(pattern, std::span(values.begin(), values.size()));
}

void printLabelValue(platform::TextScreen& screen, std::string_view label, std::string_view pattern,
                     TemplateValue value, DosColour labelColour, DosColour valueColour) {
    screen.setColour(labelColour);
    screen.print(label);
    // This colour is left as the current one.
    screen.setColour(valueColour);
    screen.print(formatWithTemplate(pattern, {value}));
}

}  // namespace shell

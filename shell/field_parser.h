// How a typed line becomes a field: leading blanks skipped, a quoted or unquoted text, or a
// decimal number, and nothing but blanks after it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace shell {

enum class FieldError { None, Redo, Overflow };

template <class T>
struct ParsedField {
    T value{};
    FieldError error = FieldError::None;
};

ParsedField<std::string> parseTextField(std::string_view line);
// A decimal number: optional sign, digits, point, digits, exponent; an empty field is 0.
ParsedField<double> parseNumberField(std::string_view line);

// The number at the start of a text: optional "-", digits, optional point and digits,
// optional exponent; reading stops where the number cannot go on, and no number gives 0.
// Nothing when the number is too large for a double.
std::optional<double> leadingNumber(std::string_view text);

}  // namespace shell

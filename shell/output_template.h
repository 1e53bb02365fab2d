// Output templates: "###.#", "##.##^^^^", "\  \", "&" and the literal characters around them
// fix the width and form of every number and short text on the screen and in the files.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/text_screen.h"

namespace shell {

using TemplateValue = std::variant<std::int16_t, float, double, std::string_view>;

// Renders the values, in order, through the template (code page 866 text in and out).
std::string formatWithTemplate(std::string_view pattern, std::span<const TemplateValue> values);
std::string formatWithTemplate(std::string_view pattern,
                               std::initializer_list<TemplateValue> values);

// The label in its colour, then the value through the template in the value's colour.
void printLabelValue(platform::TextScreen& screen, std::string_view label, std::string_view pattern,
                     TemplateValue value, platform::DosColour labelColour,
                     platform::DosColour valueColour);

}  // namespace shell

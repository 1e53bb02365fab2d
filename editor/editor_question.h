// The layout of the editor's yes/no questions: "question [Y/N] ? ", the keys in light magenta.
#pragma once

#include "platform/dos_colour.h"
#include "shell/yes_no_question.h"

namespace editor {

inline constexpr shell::YesNoLayout EDITOR_QUESTION = {
    .keys = "Y/N", .keysColour = platform::DosColour::LightMagenta, .closing = "] ? "};

}  // namespace editor

// Key scripts: UTF-8 text in which every character is one key, line ends are ignored, and
// names in braces stand for the other keys ({Enter}, {F1}, {Snap} for a dump, {{} for "{").
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/key.h"

namespace platform::headless {

struct ScriptItem {
    enum class Kind { Press, Snap };
    Kind kind = Kind::Press;
    Key key;
    friend bool operator==(const ScriptItem&, const ScriptItem&) = default;
};

struct KeyScriptError {
    std::string message;
};

std::variant<std::vector<ScriptItem>, KeyScriptError> parseKeyScript(std::string_view text);

}  // namespace platform::headless

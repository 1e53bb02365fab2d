// Key scripts: UTF-8 text in which every character is one key, line ends are ignored, and
// names in braces stand for the other keys ({Enter}, {F1}, {Snap} for a dump, {{} for "{") and
// for the mouse ({Click X Y}, {ShiftClick X Y}, {RightClick X Y} at a pixel of the graphics
// screen, {WheelUp}, {WheelDown}).
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/key.h"
#include "platform/pointer.h"

namespace platform::headless {

struct ScriptItem {
    enum class Kind { Press, Snap, Pointer };
    constexpr ScriptItem(Kind itemKind = Kind::Press, Key itemKey = {},
                         PointerEvent itemPointer = {})
        : kind(itemKind), key(itemKey), pointer(itemPointer) {}
    Kind kind;
    Key key;
    PointerEvent pointer;  // of Kind::Pointer
    friend bool operator==(const ScriptItem&, const ScriptItem&) = default;
};

struct KeyScriptError {
    std::string message;
};

std::variant<std::vector<ScriptItem>, KeyScriptError> parseKeyScript(std::string_view text);

}  // namespace platform::headless

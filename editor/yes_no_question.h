// The editor's yes/no questions: "question [Y/N] ? " with the default shown.
#pragma once

#include <string_view>

#include "platform/platform.h"

namespace editor {

// The question in brown, "Y/N" in light magenta, "] ? " in brown, then Y or N; true for Y.
bool askYesOrNo(platform::Platform& platform, std::string_view question, std::string_view answer);

}  // namespace editor

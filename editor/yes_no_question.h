// The editor's yes/no questions: "question [Y/N] ? " with the default shown.
#pragma once

#include <string_view>

#include "platform/platform.h"

namespace editor {

// The question in colour 6, "Y/N" in colour 13, "] ? " in colour 6, then Y or N; true for Y.
bool askYesOrNo(platform::Platform& platform, std::string_view question, std::string_view answer);

}  // namespace editor

#include "editor/yes_no_question.h"

#include <string>

#include "shell/prompts.h"

namespace editor {

bool askYesOrNo(platform::Platform& platform, std::string_view question, std::string_view answer) {
    platform::TextScreen& screen = platform.screen;
    shell::printTwoColour(screen, question, "Y/N", 6, 13);
    screen.setColour(6);
    screen.print("] ? ");
    std::string key(answer);
    return shell::chooseKey(platform, "YN", key) == "Y";
}

}  // namespace editor

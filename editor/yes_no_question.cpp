/*
 * Prints the prompt in three coloured pieces and hands the key reading to shell::chooseKey, which
 * starts from a copy of `answer`; anything it returns but "Y" counts as no.
 */
#include "editor/yes_no_question.h"

#include <string>

#include "shell/prompts.h"

namespace editor {

using platform::DosColour;

bool askYesOrNo(platform::Platform& platform, std::string_view question, std::string_view answer) {
    platform::TextScreen& screen = platform.screen;
    shell::printTwoColour(screen, question, "Y/N", DosColour::Brown, DosColour::LightMagenta);
    screen.setColour(DosColour::Brown);
    screen.print("] ? ");
    std::string key(answer);
    return shell::chooseKey(platform, "YN", key) == "Y";
}

}  // namespace editor

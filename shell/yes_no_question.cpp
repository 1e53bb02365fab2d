/*
 * Prints a yes/no question from a layout and leaves the choice of key to chooseKey; askYesNoFlag
 * wraps it for flags stored as -1 and 0.
 */
#include "shell/yes_no_question.h"

#include <string>

#include "shell/prompts.h"

namespace shell {
namespace {

constexpr YesNoLayout FLAG_QUESTION = {.newLineFirst = true, .keys = "[Y/N]"};

}  // namespace

bool askYesNo(platform::Platform& platform, std::string_view question, const YesNoLayout& layout,
              YesNoDefault answer) {
    platform::TextScreen& screen = platform.screen;
    if (layout.newLineFirst) {
        screen.newLine();
    }
    if (layout.column != 0) {
        screen.advanceToColumn(layout.column);
    }
    screen.setColour(layout.questionColour);
    screen.print(question);
    screen.setColour(layout.keysColour);
    screen.print(layout.keys);
    screen.setColour(layout.questionColour);
    screen.print(layout.closing);
    screen.setColour(layout.tailColour);
    screen.print(layout.tail);
    // chooseKey overwrites the default it is given, so it gets a local string.
    std::string key = answer == YesNoDefault::Yes ? "Y" : "N";
    return chooseKey(platform, "YN", key) == "Y";
}

std::int16_t askYesNoFlag(platform::Platform& platform, std::string_view question,
                          std::int16_t& flag) {
    // Any value but 0 counts as yes, so a flag of 1 kept with Enter comes back as -1.
    const bool yes = askYesNo(platform, question, FLAG_QUESTION,
                              flag != 0 ? YesNoDefault::Yes : YesNoDefault::No);
    flag = yes ? -1 : 0;
    return flag;
}

}  // namespace shell

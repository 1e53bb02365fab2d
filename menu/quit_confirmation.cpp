/*
 * Draws a rule, asks the question with Yes as the default, and either starts the tune or resets
 * the menu key. The caller gets only the answer; ending the program is left to it.
 */
#include "menu/quit_confirmation.h"

#include <string>

#include "platform/cp866_literal.h"
#include "shell/yes_no_question.h"

namespace menu {
namespace {

constexpr shell::YesNoLayout QUIT_QUESTION = {.column = 5, .keys = " [Y/N] ", .closing = "? "};

}  // namespace

using platform::DosColour;

bool confirmQuit(platform::Platform& platform, shell::ProgramState& state) {
    platform::TextScreen& screen = platform.screen;
    screen.newLine();
    screen.print(std::string(47, '-'));
    screen.newLine();
    if (shell::askYesNo(platform, "Выйти из программы"_cp866, QUIT_QUESTION,
                        shell::YesNoDefault::Yes)) {
        platform.speaker.play(FAREWELL_TUNE);
        return true;
    }
    state.menuKey = "M";
    return false;
}

}  // namespace menu

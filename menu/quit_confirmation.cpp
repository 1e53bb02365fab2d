#include "menu/quit_confirmation.h"

#include <string>

#include "platform/cp866_literal.h"
#include "shell/prompts.h"

namespace menu {

using platform::DosColour;

bool confirmQuit(platform::Platform& platform, shell::ProgramState& state) {
    platform::TextScreen& screen = platform.screen;
    screen.newLine();
    screen.print(std::string(47, '-'));
    screen.newLine();
    screen.advanceToColumn(5);
    screen.setColour(DosColour::Brown);
    screen.print("Выйти из программы"_cp866);
    shell::printTwoColour(screen, " [Y/N] ", "? ", DosColour::LightGreen, DosColour::Brown);
    std::string answer = "Y";
    if (shell::chooseKey(platform, "YN", answer) == "Y") {
        platform.speaker.play(FAREWELL_TUNE);
        return true;
    }
    state.menuKey = "M";
    return false;
}

}  // namespace menu

// The choice of the specimen to measure, plot or edit: the next one of the list, the last
// one again, one by its position or by its number, or another working directory.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "shell/program_state.h"

namespace specimens {

// What one answer at the chooser leads to.
struct ChooserAnswer {
    enum class Action { Quit, ChangeDirectory, Choose, AskAgain };
    Action action = Action::AskAgain;
    std::int16_t listPosition = 0;  // afterwards; for Choose the chosen entry
    std::string_view message;       // for AskAgain, in code page 866
};

// The answer (upper case) with the list's entries 1 to `specimenCount` and the position
// before it.
ChooserAnswer interpretChooserAnswer(std::string_view answer, std::int16_t listPosition,
                                     std::span<const std::string> list);

// Asks until a specimen is chosen and read into the current specimen, and returns its
// position; 0 when the operator leaves with Q, the current specimen then as it was. The
// heading and the default answer follow `menuKey`.
std::int16_t chooseSpecimen(platform::Platform& platform, shell::ProgramState& state,
                            std::string_view listExtension);

}  // namespace specimens

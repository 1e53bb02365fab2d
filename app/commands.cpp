#include "app/commands.h"

#include <array>

namespace app {
namespace {

// One row per command; its function lives in the command's own file of this folder.
constexpr std::array<Command, 0> COMMANDS = {{}};

}  // namespace

std::optional<Command> commandNamed(std::string_view name) {
    for (const Command& command : COMMANDS) {
        if (command.name == name) {
            return command;
        }
    }
    return std::nullopt;
}

}  // namespace app

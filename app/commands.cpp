#include "app/commands.h"

#include <array>

#include "app/export_command.h"
#include "app/fit_command.h"
#include "app/mean_command.h"
#include "app/plot_command.h"
#include "app/probe_command.h"

namespace app {
namespace {

// One row per command; its function lives in the command's own file of this folder.
constexpr std::array COMMANDS = {
    Command{"export", exportCommand}, Command{"fit", fitCommand},     Command{"mean", meanCommand},
    Command{"plot", plotCommand},     Command{"probe", probeCommand},
};

}  // namespace

std::span<const Command> allCommands() {
    return COMMANDS;
}

std::optional<Command> commandNamed(std::string_view name) {
    for (const Command& command : allCommands()) {
        if (command.name == name) {
            return command;
        }
    }
    return std::nullopt;
}

}  // namespace app

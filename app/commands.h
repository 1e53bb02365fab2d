// The commands beside the screens: `jr4lab COMMAND ARGS...` runs one of them instead of the
// interactive program. Each command parses its own arguments and returns the exit status.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace app {

// Exit statuses of the commands (the interactive ones are in front_ends.h).
inline constexpr int COMMAND_DONE = 0;
inline constexpr int COMMAND_INTERNAL_FAILURE = 1;
inline constexpr int COMMAND_UNUSABLE_ARGUMENTS = 2;
inline constexpr int COMMAND_UNUSABLE_INPUT = 3;
// An output that cannot be written (a full disk, a write-protected folder): nothing the user
// gave is wrong, as with an internal failure, and every command ends so.
inline constexpr int COMMAND_WRITE_FAILED = COMMAND_INTERNAL_FAILURE;

using CommandArguments = std::span<const std::string_view>;

struct Command {
    std::string_view name;
    int (*run)(CommandArguments arguments);  // the arguments after the command's name
    std::string_view usage;  // "jr4lab NAME ..." and its continuation lines, as --help shows it
};

// Every command, in the order of their names.
std::span<const Command> allCommands();

// The command named by the first argument, if it names one.
std::optional<Command> commandNamed(std::string_view name);

}  // namespace app

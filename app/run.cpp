/*
 * Decides what one start of the program does and turns the outcome into an exit status. A first
 * argument that names a command goes straight to that command. Otherwise the arguments are parsed
 * alone, then again together with the settings file, and the result picks a printout or a front
 * end. The parsing and file steps return variants, and an error in one ends the start with a
 * message on standard error.
 */
#include "app/run.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

#include "app/command_text.h"
#include "app/commands.h"
#include "app/front_ends.h"
#include "app/launch_options.h"
#include "app/services.h"
#include "app/settings_file.h"

namespace app {
namespace {

// The message may quote a line of the settings file: its control characters are shown escaped.
int unusable(const std::string& message) {
    std::cerr << escapedControls(message) << '\n';
    return EXIT_UNUSABLE_OPTIONS;
}

// Needs argc of at least 2, as the command's own arguments start at argv + 2. A --help anywhere
// among them wins, and the command is then not run.
int runCommand(const Command& command, int argc, char** argv) {
    std::vector<std::string_view> arguments(argv + 2, argv + argc);
    if (std::find(arguments.begin(), arguments.end(), "--help") != arguments.end()) {
        std::cout << "usage: " << command.usage;
        return COMMAND_DONE;
    }
    // An exception becomes a message that names the command and a status of its own, instead of
    // leaving main's call chain.
    try {
        return command.run(arguments);
    } catch (const std::exception& failure) {
        std::cerr << "jr4lab " << command.name << ": internal failure: " << failure.what() << '\n';
    }
    return COMMAND_INTERNAL_FAILURE;
}

}  // namespace

int run(int argc, char** argv, platform::instrument::PortCalls& portCalls) {
    // A write beyond the file-size limit (ulimit -f) then fails like one to a full disk, which
    // every write reports and recovers from, instead of killing the program. Set before
    // anything else, libraries included, can write.
    std::signal(SIGXFSZ, SIG_IGN);
    if (argc > 1) {
        if (auto command = commandNamed(argv[1])) {
            return runCommand(*command, argc, argv);
        }
    }
    // The arguments alone first, so that --help and --version answer whatever the file holds.
    LaunchResult parsed = parseLaunchOptions(argc, argv);
    if (const auto* error = std::get_if<LaunchError>(&parsed)) {
        return unusable(error->message);
    }
    if (std::get<LaunchOptions>(parsed).help) {
        std::cout << usageText();
        return EXIT_QUIT;
    }
    if (std::get<LaunchOptions>(parsed).version) {
        std::cout << "jr4lab " JR4LAB_VERSION "\n";
        return EXIT_QUIT;
    }
    const std::optional<std::string> settingsPath = settingsFilePath();
    auto file = readSettingsFile(settingsPath);
    if (const auto* error = std::get_if<LaunchError>(&file)) {
        return unusable(error->message);
    }
    // A reference into `file`, which therefore has to stay alive and unchanged while the settings
    // are used.
    const auto& settings = std::get<std::optional<SettingsText>>(file);
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    auto launched = parseLaunch(arguments, settings);
    if (const auto* error = std::get_if<LaunchError>(&launched)) {
        return unusable(error->message);
    }
    const Launch& launch = std::get<Launch>(launched);
    const LaunchOptions& options = launch.options;
    // Comes before openServices has a chance to refuse a drive, so the settings can be shown even
    // when a folder is wrong. The status is EXIT_QUIT either way.
    if (options.printConfig) {
        std::cout << configText(launch, settingsPath, settings.has_value());
        for (const std::string& unusable : unusableDrives(options)) {
            std::cout << "# " << unusable << "; the program would not start\n";
        }
        return EXIT_QUIT;
    }
    // Both ends must be a terminal: with the output piped away the choice is Headless although a
    // keyboard is there. A front end given as an option wins over this.
    Frontend frontend = options.frontend.value_or(
        isatty(STDIN_FILENO) && isatty(STDOUT_FILENO) ? Frontend::Terminal : Frontend::Headless);
    try {
        switch (frontend) {
            case Frontend::Headless:
                // Checked here so that runHeadless is entered only with a keys file.
                if (!options.keysFile) {
                    return unusable(
                        "jr4lab: not started from a terminal; give --frontend headless --keys "
                        "FILE");
                }
                return runHeadless(options, portCalls);
            case Frontend::Terminal:
                return runTerminal(options, portCalls);
            case Frontend::Window:
                return runWindow(options, portCalls);
        }
    } catch (const std::exception& failure) {
        std::cerr << "jr4lab: internal failure: " << failure.what() << '\n';
    }
    // Reached after a caught exception, since each case of the switch returns.
    return EXIT_INTERNAL_FAILURE;
}

}  // namespace app

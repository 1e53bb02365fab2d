/*
 * Runs the jr4lab program as a child process and collects how it ended and what it used. runToEnd
 * builds the argument and environment arrays, spawns the child and reaps it; runsToSuccess reduces
 * that result to a yes or no. freshFolder stands apart and makes a scratch directory.
 */
#include "whole_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <stdexcept>

extern char** environ;

namespace benchmark_support {
namespace {

// The entries as the exec functions take them, ended by a null pointer.
std::vector<char*> pointersTo(std::vector<std::string>& words) {
    // The pointers lead into the strings' own buffers, so `words` must outlive them and stay
    // unchanged meanwhile.
    std::vector<char*> pointers;
    pointers.reserve(words.size() + 1);
    for (std::string& word : words) {
        pointers.push_back(word.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

std::filesystem::path freshFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "jr4lab-benchmark-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so `pattern` holds the real path
    // afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    return pattern;
}

std::optional<ProcessEnd> runToEnd(const std::vector<std::string>& arguments,
                                   const std::optional<std::vector<std::string>>& environment) {
    std::vector<std::string> words = {JR4LAB_BINARY};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = pointersTo(words);
    std::vector<std::string> variables = environment.value_or(std::vector<std::string>{});
    std::vector<char*> envp = pointersTo(variables);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    int status = 0;
    ProcessEnd end;
    // The order of the && matters: wait4 needs the child that only a successful spawn provides.
    const bool ran = posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(),
                                 environment ? envp.data() : environ) == 0 &&
                     wait4(child, &status, 0, &end.usage) == child;
    posix_spawn_file_actions_destroy(&quiet);
    // A child killed by a signal has no exit status to report.
    if (!ran || !WIFEXITED(status)) {
        return std::nullopt;
    }
    end.exitStatus = WEXITSTATUS(status);
    return end;
}

bool runsToSuccess(const std::vector<std::string>& arguments) {
    auto end = runToEnd(arguments, std::nullopt);
    return end && end->exitStatus == 0;
}

}  // namespace benchmark_support

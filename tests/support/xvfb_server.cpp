/*
 * Runs Xvfb as a child process and learns its display number through a pipe whose write end the
 * child inherits. start() forks, waits for one line and builds the object only once the number has
 * arrived; a failure before that returns nothing, with the error set. Stopping, at the end of the
 * object or after a failed start, asks with SIGTERM, falls back to SIGKILL and reaps the child.
 */
#include "support/xvfb_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>
#include <vector>

namespace testing_support {
namespace {

constexpr int START_TIMEOUT_MS = 10000;
constexpr auto STOP_TIMEOUT = std::chrono::seconds(5);

// Reads the line Xvfb writes once it listens; empty when it did not in time or ended.
std::string readDisplayNumber(int fd) {
    std::string line;
    // One deadline covers the whole line, however many reads it takes, so each poll gets only the
    // time that is left.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(START_TIMEOUT_MS);
    while (line.find('\n') == std::string::npos) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{fd, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
            return {};
        }
        char bytes[16];
        ssize_t count = ::read(fd, bytes, sizeof bytes);
        // A count of 0 means that the write end is closed, as when execvp failed and the child
        // left with 127, so such a start fails without waiting out the ten seconds.
        if (count <= 0) {
            return {};
        }
        line.append(bytes, static_cast<std::size_t>(count));
    }
    return line.substr(0, line.find('\n'));
}

void stop(pid_t pid) {
    ::kill(pid, SIGTERM);
    auto deadline = std::chrono::steady_clock::now() + STOP_TIMEOUT;
    // waitpid gives 0 while the child still runs; any other result, its process id once reaped or
    // -1, ends the loop.
    while (::waitpid(pid, nullptr, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        std::filesystem::path candidate = std::filesystem::path(folder) / program;
        // An empty entry, which a shell takes as the current folder, is passed over.
        if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

std::unique_ptr<XvfbServer> XvfbServer::start(int width, int height, std::string& error) {
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        error = "no pipe for Xvfb";
        return nullptr;
    }
    std::string fd = std::to_string(pipeFds[1]);
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // These point into fd and screen, so both strings must live until the child has called execvp.
    // With -noreset the server does not reset when its last client leaves.
    std::vector<const char*> arguments = {"Xvfb",     "-displayfd",   fd.c_str(),  "-screen",
                                          "0",        screen.c_str(), "-nolisten", "tcp",
                                          "-noreset", nullptr};
    pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);  // a killed test leaves no server behind
        ::fcntl(pipeFds[1], F_SETFD, 0);     // Xvfb writes its display number there
        int nowhere = ::open("/dev/null", O_WRONLY);
        ::dup2(nowhere, STDOUT_FILENO);
        ::dup2(nowhere, STDERR_FILENO);
        ::execvp("Xvfb", const_cast<char* const*>(arguments.data()));
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    if (pid < 0) {
        ::close(pipeFds[0]);
        error = "cannot start Xvfb";
        return nullptr;
    }
    std::string number = readDisplayNumber(pipeFds[0]);
    ::close(pipeFds[0]);
    if (number.empty()) {
        stop(pid);
        error = "Xvfb did not come up";
        return nullptr;
    }
    return std::unique_ptr<XvfbServer>(new XvfbServer(pid, ":" + number));
}

XvfbServer::~XvfbServer() {
    stop(pid_);
}

}  // namespace testing_support

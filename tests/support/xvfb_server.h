// A virtual X display of the test's own: Xvfb started on the first free display number, and
// stopped with the object.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

namespace testing_support {

class XvfbServer {
  public:
    // Nothing, with the reason, when Xvfb cannot be started or does not come up in time.
    static std::unique_ptr<XvfbServer> start(int width, int height, std::string& error);
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // ":N", for DISPLAY.
    const std::string& display() const { return display_; }

  private:
    XvfbServer(pid_t pid, std::string display) : pid_(pid), display_(std::move(display)) {}

    pid_t pid_;
    std::string display_;
};

// Whether a program is on the PATH.
bool onPath(const std::string& program);

}  // namespace testing_support

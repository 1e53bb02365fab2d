/*
 * Passes open, ioctl and close straight to the system, leaving errno for the caller to read.
 */
#include "platform/instrument/port_calls.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace platform::instrument {
namespace {

class SystemPortCalls final : public PortCalls {
  public:
    int open(const char* path, int flags) override { return ::open(path, flags); }
    int ioctl(int descriptor, unsigned long request, void* argument) override {
        return ::ioctl(descriptor, request, argument);
    }
    int close(int descriptor) override { return ::close(descriptor); }
};

}  // namespace

PortCalls& systemPortCalls() {
    // Made at the first call and kept until the program ends, so the reference may be stored.
    static SystemPortCalls calls;
    return calls;
}

}  // namespace platform::instrument

// The system calls the ppdev backend makes, behind one interface: the machine's own calls in
// the program, a model of the port and its read-out in the tests.
#pragma once

namespace platform::instrument {

// Each call has the meaning and the result of the system call of its name: -1 with errno set
// when it fails.
class PortCalls {
  public:
    virtual ~PortCalls() = default;
    virtual int open(const char* path, int flags) = 0;
    virtual int ioctl(int descriptor, unsigned long request, void* argument) = 0;
    virtual int close(int descriptor) = 0;
};

// The machine's open, ioctl and close.
PortCalls& systemPortCalls();

}  // namespace platform::instrument

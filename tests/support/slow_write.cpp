// A slow disk, as a network share is: preloaded (LD_PRELOAD) into the program by the tests of
// shared folders, every write waits 0.5 to 3 ms before it is made, so that two programs'
// writes overlap wherever they can.
#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <thread>

extern "C" ssize_t write(int fd, const void* buffer, size_t count) {
    using Write = ssize_t (*)(int, const void*, size_t);
    static const auto next = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
    // A different pause for each write, and for each program.
    static thread_local unsigned random = static_cast<unsigned>(getpid());
    random = random * 1103515245U + 12345U;
    std::this_thread::sleep_for(std::chrono::microseconds(500 + (random >> 16) % 2500));
    return next(fd, buffer, count);
}

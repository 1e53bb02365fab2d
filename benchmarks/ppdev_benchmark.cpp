// One pass of the reader through the ppdev backend, with each of its system calls a real one:
// the seam under the backend against the same sixteen calls made directly.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <memory>
#include <variant>

#include "measure/instrument_reader.h"
#include "platform/instrument/port_calls.h"
#include "platform/instrument/ppdev_readout.h"
#include "platform/instrument/printer_port.h"

namespace {

// The machine's own calls, on /dev/null for want of a port: every ioctl enters the kernel and
// comes back (ENOTTY), and the port is taken to have answered with its lines high.
class KernelRoundTrips final : public platform::instrument::PortCalls {
  public:
    int open(const char*, int flags) override { return ::open("/dev/null", flags); }
    int ioctl(int descriptor, unsigned long request, void* argument) override {
        benchmark::DoNotOptimize(::ioctl(descriptor, request, argument));
        if (request == PPRSTATUS) {
            *static_cast<unsigned char*>(argument) = 0xFF;
        }
        return 0;
    }
    int close(int descriptor) override { return ::close(descriptor); }
};

// The same calls answered at once, without entering the kernel: what the reader, the backend
// and the seam add to the system calls.
class ImmediateAnswers final : public platform::instrument::PortCalls {
  public:
    int open(const char*, int) override { return 3; }
    int ioctl(int, unsigned long request, void* argument) override {
        if (request == PPRSTATUS) {
            *static_cast<unsigned char*>(argument) = 0xFF;
        }
        return 0;
    }
    int close(int) override { return 0; }
};

void passesThrough(benchmark::State& state, platform::instrument::PortCalls& calls) {
    auto opened = platform::instrument::PpdevReadout::open("/dev/parport0", calls);
    platform::instrument::PrinterPort port(std::shared_ptr<platform::instrument::PpdevReadout>(
        std::move(std::get<std::unique_ptr<platform::instrument::PpdevReadout>>(opened))));
    for (auto _ : state) {
        benchmark::DoNotOptimize(measure::readInstrument(port));
    }
}

void BM_PpdevPassThroughSeam(benchmark::State& state) {
    KernelRoundTrips calls;
    passesThrough(state, calls);
}
BENCHMARK(BM_PpdevPassThroughSeam);

void BM_PpdevPassWithoutKernel(benchmark::State& state) {
    ImmediateAnswers calls;
    passesThrough(state, calls);
}
BENCHMARK(BM_PpdevPassWithoutKernel);

// The floor: eight data writes and eight status reads as bare ioctls.
void BM_SixteenBareIoctls(benchmark::State& state) {
    int descriptor = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    for (auto _ : state) {
        for (unsigned char address = 0; address < 8; ++address) {
            unsigned char lines = 0;
            benchmark::DoNotOptimize(::ioctl(descriptor, PPWDATA, &address));
            benchmark::DoNotOptimize(::ioctl(descriptor, PPRSTATUS, &lines));
        }
    }
    ::close(descriptor);
}
BENCHMARK(BM_SixteenBareIoctls);

}  // namespace

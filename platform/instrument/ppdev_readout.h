// A real read-out on a parallel port, through the Linux ppdev driver (/dev/parportN).
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/instrument/port_calls.h"
#include "platform/instrument/readout.h"

namespace platform::instrument {

// What the driver tells of its port.
struct PortReport {
    std::string device;
    std::string modes;  // the modes the port's hardware offers, "SPP, PS/2, EPP, ECP, ..."
    std::string mode;   // the IEEE 1284 mode it is in
    std::chrono::microseconds settling;
};

class PpdevReadout : public Readout {
  public:
    // Opens the device and claims its port for this program alone. When that fails, the
    // message names the device, what stands in the way and what to do about it. The calls
    // must outlive the read-out. Each status read comes `settling` after its address was
    // written.
    static std::variant<std::unique_ptr<PpdevReadout>, std::string> open(
        const std::string& device, PortCalls& calls = systemPortCalls(),
        std::chrono::microseconds settling = {});
    // Releases the port.
    ~PpdevReadout() override;
    PpdevReadout(const PpdevReadout&) = delete;
    PpdevReadout& operator=(const PpdevReadout&) = delete;

    void selectAddress(std::uint8_t dataByte) override;
    // The status register as the port shows it (BUSY, bit 7, already inverted by the port);
    // 0xFF, the read-out showing nothing, once the port has failed.
    std::uint8_t status() override;
    // The first failure of the port since the last call; later calls of the same pass are not
    // made, so that a port gone for good costs nothing but this report.
    std::optional<PortFault> takeFault() override;
    PortReport report();

  private:
    PpdevReadout(std::string device, PortCalls& calls, int descriptor,
                 std::chrono::microseconds settling)
        : device_(std::move(device)), calls_(calls), descriptor_(descriptor), settling_(settling) {}
    void noteFailure(int error);

    std::string device_;
    PortCalls& calls_;
    int descriptor_;
    std::chrono::microseconds settling_;
    std::chrono::steady_clock::time_point addressed_;
    std::optional<PortFault> fault_;
};

}  // namespace platform::instrument

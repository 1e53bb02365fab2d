// A real read-out on a parallel port, through the Linux ppdev driver (/dev/parportN).
#pragma once

#include <memory>
#include <string>
#include <variant>

#include "platform/instrument/readout.h"

namespace platform::instrument {

class PpdevReadout : public Readout {
  public:
    // Opens the device and claims its port for this program alone. When that fails, the
    // message names the device, what stands in the way and what to do about it.
    static std::variant<std::unique_ptr<PpdevReadout>, std::string> open(const std::string& device);
    // Releases the port.
    ~PpdevReadout() override;
    PpdevReadout(const PpdevReadout&) = delete;
    PpdevReadout& operator=(const PpdevReadout&) = delete;

    void selectAddress(std::uint8_t dataByte) override;
    // The status register as the port shows it (BUSY, bit 7, already inverted by the port);
    // 0xFF, the read-out showing nothing, should the port stop answering.
    std::uint8_t status() override;

  private:
    explicit PpdevReadout(int descriptor) : descriptor_(descriptor) {}
    int descriptor_;
};

}  // namespace platform::instrument

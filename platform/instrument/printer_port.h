// A first printer port at the usual base 0x378, with a read-out wired to it.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/instrument/readout.h"
#include "platform/ports.h"

namespace platform::instrument {

inline constexpr std::uint16_t PRINTER_PORT_BASE = 0x378;

class PrinterPort : public Ports {
  public:
    explicit PrinterPort(std::shared_ptr<Readout> readout) : readout_(std::move(readout)) {}
    // The BIOS word reports the port's base; the data register is the base, the status
    // register the base + 1.
    std::uint16_t readMemoryWord(std::uint16_t segment, std::uint16_t offset) override;
    void output(std::uint16_t port, std::uint8_t value) override;
    std::uint8_t input(std::uint16_t port) override;
    std::optional<PortFault> takeFault() override { return readout_->takeFault(); }

  private:
    std::shared_ptr<Readout> readout_;
};

// A machine without a printer port: the BIOS word is 0 and no port answers.
class NoPrinterPort : public Ports {
  public:
    std::uint16_t readMemoryWord(std::uint16_t, std::uint16_t) override { return 0; }
    void output(std::uint16_t, std::uint8_t) override {}
    std::uint8_t input(std::uint16_t) override { return 0xFF; }
};

}  // namespace platform::instrument

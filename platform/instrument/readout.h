// The JR-4 read-out as the printer port sees it: a multiplexer that puts the code of the
// digit addressed on the data lines onto the status lines.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/ports.h"

namespace platform::instrument {

// One status byte per address 0 to 7, as the status register shows them.
using StatusBytes = std::array<std::uint8_t, 8>;

// Every status line high: the read-out shows nothing (code 0 at every address).
inline constexpr StatusBytes BLANK_STATUS = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

class Readout {
  public:
    virtual ~Readout() = default;
    // The data register was written; the read-out decodes data lines D0 to D2.
    virtual void selectAddress(std::uint8_t dataByte) = 0;
    // The status register now.
    virtual std::uint8_t status() = 0;
    // As Ports::takeFault: only a read-out behind a driver can fail.
    virtual std::optional<PortFault> takeFault() { return std::nullopt; }
};

}  // namespace platform::instrument

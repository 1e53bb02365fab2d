// The PC's hardware access as the instrument reader uses it: one word of the BIOS data area
// and single bytes at I/O ports.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The BIOS data area word that holds the I/O base of the first printer port, 0 when the
// machine has none.
inline constexpr std::uint16_t BIOS_DATA_SEGMENT = 0x0040;
inline constexpr std::uint16_t FIRST_PRINTER_PORT_OFFSET = 0x0008;

// A port that failed during a pass: its name, and whether it is gone altogether (unplugged, its
// driver unloaded) rather than answering with an error.
struct PortFault {
    std::string port;
    bool vanished = false;
};

class Ports {
  public:
    virtual ~Ports() = default;
    // The 16-bit word at segment:offset. Only the printer-port word of the BIOS data area is
    // known to the backends; every other address reads 0.
    virtual std::uint16_t readMemoryWord(std::uint16_t segment, std::uint16_t offset) = 0;
    virtual void output(std::uint16_t port, std::uint8_t value) = 0;
    // A port with nothing behind it reads 0xFF, as a floating bus does.
    virtual std::uint8_t input(std::uint16_t port) = 0;
    // The first failure since the last call, if the port failed meanwhile: what was read since
    // then is not the read-out's. Ports on the machine itself never fail.
    virtual std::optional<PortFault> takeFault() { return std::nullopt; }
};

}  // namespace platform

// The read-out checked from outside the program: one pass of the reader with the status bytes
// it read, and what a series of passes says about the port and the read-out behind it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "measure/instrument_reader.h"
#include "platform/ports.h"

namespace measure {

struct ProbedPass {
    std::array<std::uint8_t, 8> status{};  // by address, as read
    CheckedReading checked;
};

// Whether the BIOS data area names a first printer port.
bool hasPrinterPort(platform::Ports& ports);

// One pass of readInstrument over a machine with a printer port, keeping each status byte.
ProbedPass probePass(platform::Ports& ports);

enum class ProbeKind {
    NoPort,              // no port, or it never answered
    PortWithoutReadout,  // the status lines did not follow the address in any pass
    ReadoutAnswers,
};

struct ProbeVerdict {
    ProbeKind kind = ProbeKind::NoPort;
    std::uint8_t status = 0xFF;  // without a read-out: the byte read at every address
};

// The verdict of the passes made; none made means no port. Where no read-out drives them the
// status lines stay as the port leaves them, the same at every address: 0xFF when they are
// held high, 0x7F when they float high, since the port inverts BUSY.
ProbeVerdict probeVerdict(std::span<const ProbedPass> passes);
std::string verdictText(const ProbeVerdict& verdict);

}  // namespace measure

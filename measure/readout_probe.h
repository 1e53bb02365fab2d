// The read-out checked from outside the program: one pass of the reader with the status bytes
// it read, and what a series of passes says about the port and the read-out behind it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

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

enum class ProbeVerdict {
    NoPort,              // no port, or it never answered
    PortWithoutReadout,  // every status byte of every pass that answered was 0xFF
    ReadoutAnswers,
};

// The verdict of the passes made; none made means no port.
ProbeVerdict probeVerdict(std::span<const ProbedPass> passes);
std::string_view verdictText(ProbeVerdict verdict);

}  // namespace measure

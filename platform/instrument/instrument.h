// The one entry for app/: builds the ports and bench services that --instrument names.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/bench.h"
#include "platform/instrument/port_calls.h"
#include "platform/instrument/ppdev_readout.h"
#include "platform/ports.h"

namespace platform::instrument {

// The two services of one backend. They may be one object (the simulated read-out is its own
// bench), which then lives as long as either pointer.
struct Instrument {
    std::shared_ptr<Ports> ports;
    std::shared_ptr<Bench> bench;
    std::optional<PortReport> port;  // a parallel port's, for the probe
};

// A line for the operator, to be printed after "jr4lab: ".
struct InstrumentError {
    std::string message;
};

// "sim" (the simulated specimens of that seed), "ppdev" or "ppdev:DEVICE" (a real read-out,
// /dev/parport0 unless named), "replay:FILE" (readings from a file) or "none" (no printer
// port). On real hardware the bench is not told anything. A parallel port is reached through
// `calls`, which must outlive the instrument, and read `settling` after each address.
std::variant<Instrument, InstrumentError> openInstrument(std::string_view kind, std::uint64_t seed,
                                                         PortCalls& calls = systemPortCalls(),
                                                         std::chrono::microseconds settling = {});

}  // namespace platform::instrument

/*
 * Picks the port and bench services for a textual kind and gives back either both or a message for
 * the operator. Read-outs are wrapped into a port by portWith. The simulated one also serves as
 * the bench, while the other kinds get a bench that ignores what is placed. When a device or
 * replay file cannot be opened, its own message is passed on unchanged.
 */
#include "platform/instrument/instrument.h"

#include "platform/instrument/ppdev_readout.h"
#include "platform/instrument/printer_port.h"
#include "platform/instrument/replay_readout.h"
#include "platform/instrument/simulated_readout.h"

namespace platform::instrument {
namespace {

constexpr std::string_view DEFAULT_PORT_DEVICE = "/dev/parport0";

// A real bench: the operator's hands are not seen.
class UnseenBench : public Bench {
  public:
    void place(std::string_view, const SpecimenOrientation&, std::string_view, int) override {}
};

std::shared_ptr<Ports> portWith(std::shared_ptr<Readout> readout) {
    return std::make_shared<PrinterPort>(std::move(readout));
}

std::variant<Instrument, InstrumentError> hardware(std::shared_ptr<Ports> ports) {
    return Instrument{std::move(ports), std::make_shared<UnseenBench>(), std::nullopt};
}

}  // namespace

std::variant<Instrument, InstrumentError> openInstrument(std::string_view kind, std::uint64_t seed,
                                                         PortCalls& calls,
                                                         std::chrono::microseconds settling) {
    if (kind == "sim") {
        // One object in both places, so that what is placed on the bench can show in the readings.
        auto readout = std::make_shared<SimulatedReadout>(seed);
        return Instrument{portWith(readout), readout, std::nullopt};
    }
    if (kind == "none") {
        return hardware(std::make_shared<NoPrinterPort>());
    }
    if (kind == "ppdev" || kind.starts_with("ppdev:")) {
        // "ppdev:" has 6 characters, so "ppdev:/dev/parport1" gives "/dev/parport1".
        std::string device(kind == "ppdev" ? DEFAULT_PORT_DEVICE : kind.substr(6));
        auto opened = PpdevReadout::open(device, calls, settling);
        if (auto* problem = std::get_if<std::string>(&opened)) {
            return InstrumentError{*problem};
        }
        std::shared_ptr<PpdevReadout> readout =
            std::move(std::get<std::unique_ptr<PpdevReadout>>(opened));
        // Asked for now, while the read-out is still known by its own type; the port takes it as a
        // plain Readout.
        PortReport report = readout->report();
        return Instrument{portWith(readout), std::make_shared<UnseenBench>(), std::move(report)};
    }
    if (kind.starts_with("replay:")) {
        // The readings are loaded before an instrument exists, so a file that cannot be loaded is
        // reported here and not during a measurement.
        auto loaded = loadReplayFile(std::string(kind.substr(7)));
        if (auto* problem = std::get_if<std::string>(&loaded)) {
            return InstrumentError{*problem};
        }
        return hardware(portWith(std::make_shared<ReplayReadout>(
            std::move(std::get<std::vector<StatusBytes>>(loaded)))));
    }
    return InstrumentError{"unknown instrument '" + std::string(kind) +
                           "' (sim, none, ppdev, ppdev:DEVICE or replay:FILE)"};
}

}  // namespace platform::instrument

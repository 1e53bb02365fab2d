/*
 * Makes a pass of the reader through a port wrapper that notes the status bytes, then judges a
 * series of such passes. probePass puts RecordingPorts between the reader and the real ports, so
 * the reader works as usual while the bytes land in the pass. probeVerdict goes over the finished
 * passes and touches no port; verdictText turns its answer into words.
 */
#include "measure/readout_probe.h"

#include <algorithm>
#include <cstdio>

namespace measure {
namespace {

// The machine's ports as the reader sees them, noting each status byte by the address last
// written.
class RecordingPorts final : public platform::Ports {
  public:
    RecordingPorts(platform::Ports& ports, std::array<std::uint8_t, 8>& status)
        : ports_(ports), status_(status) {}
    std::uint16_t readMemoryWord(std::uint16_t segment, std::uint16_t offset) override {
        return ports_.readMemoryWord(segment, offset);
    }
    std::optional<platform::PortFault> takeFault() override { return ports_.takeFault(); }
    void output(std::uint16_t port, std::uint8_t value) override {
        // The mask keeps the address within 0 to 7, so it is always a valid index into the eight
        // status bytes.
        address_ = value & 0x07;
        ports_.output(port, value);
    }
    std::uint8_t input(std::uint16_t port) override {
        const std::uint8_t value = ports_.input(port);
        // A second read at the same address replaces the byte noted before.
        status_[address_] = value;
        return value;
    }

  private:
    platform::Ports& ports_;
    std::array<std::uint8_t, 8>& status_;
    std::size_t address_ = 0;
};

// The same byte at every address, and one whose range selects nothing: a read-out would show
// at least its range. (Code 1 everywhere is a reading, -1.11E-6 and 1.11E-6.)
bool linesLeftAlone(const ProbedPass& pass) {
    return rangeFactor(readoutCode(pass.status[0])) == 0 &&
           std::all_of(pass.status.begin(), pass.status.end(),
                       [&pass](std::uint8_t byte) { return byte == pass.status[0]; });
}

}  // namespace

bool hasPrinterPort(platform::Ports& ports) {
    return ports.readMemoryWord(platform::BIOS_DATA_SEGMENT, platform::FIRST_PRINTER_PORT_OFFSET) !=
           0;
}

ProbedPass probePass(platform::Ports& ports) {
    ProbedPass pass;
    RecordingPorts recording(ports, pass.status);
    pass.checked = readInstrumentChecked(recording);
    return pass;
}

ProbeVerdict probeVerdict(std::span<const ProbedPass> passes) {
    ProbeVerdict verdict;
    for (const ProbedPass& pass : passes) {
        // A pass with a fault says nothing about the lines, so when every pass failed the verdict
        // stays NoPort.
        if (pass.checked.fault) {
            continue;
        }
        // One pass with differing bytes or a valid range settles it, whatever the other passes
        // showed.
        if (!linesLeftAlone(pass)) {
            return {ProbeKind::ReadoutAnswers, 0};
        }
        // The first quiet pass supplies the status byte; later quiet ones leave it as it is.
        if (verdict.kind == ProbeKind::NoPort) {
            verdict = {ProbeKind::PortWithoutReadout, pass.status[0]};
        }
    }
    return verdict;
}

std::string verdictText(const ProbeVerdict& verdict) {
    switch (verdict.kind) {
        case ProbeKind::NoPort:
            return "no port";
        case ProbeKind::PortWithoutReadout: {
            char text[64];
            std::snprintf(text, sizeof text,
                          "port answers but no read-out (every status byte 0x%02X)",
                          static_cast<unsigned>(verdict.status));
            return text;
        }
        case ProbeKind::ReadoutAnswers:
            break;
    }
    return "read-out answers";
}

}  // namespace measure

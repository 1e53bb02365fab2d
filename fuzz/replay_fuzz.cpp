// The bytes are a replay file; its readings are then shown through the replay read-out.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/instrument/replay_readout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto parsed = platform::instrument::parseReplay(
        std::string_view(reinterpret_cast<const char*>(data), size));
    auto* readings = std::get_if<std::vector<platform::instrument::StatusBytes>>(&parsed);
    if (readings == nullptr) {
        return 0;
    }
    const std::size_t passes = readings->size() + 1;
    platform::instrument::ReplayReadout readout(std::move(*readings));
    // Every status byte of every reading, then the blank read-out after the last.
    std::vector<std::uint8_t> shown;
    for (std::size_t pass = 0; pass < passes; ++pass) {
        for (std::uint8_t address = 0; address < 8; ++address) {
            readout.selectAddress(address);
            shown.push_back(readout.status());
        }
    }
    return shown.size() == passes * 8 ? 0 : -1;
}

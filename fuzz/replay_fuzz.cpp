// The bytes are a replay file, read as the start reads it; its readings are then shown through
// the replay read-out. Every refusal is a message naming the file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/instrument/replay_readout.h"
#include "support/input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path =
        fuzzing::inputFile(std::string_view(reinterpret_cast<const char*>(data), size));
    auto parsed = platform::instrument::loadReplayFile(path);
    auto* readings = std::get_if<std::vector<platform::instrument::StatusBytes>>(&parsed);
    if (readings == nullptr) {
        if (std::get<std::string>(parsed).find("'" + path + "'") == std::string::npos) {
            __builtin_trap();
        }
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

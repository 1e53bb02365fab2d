// The bytes are a PMD file: it is read as the current specimen and written back whole. Once
// written by the program (a value read as -0.04 is written "-0.0" and read back as 0), the
// file must read back and be written again byte for byte the same: no value drifts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "shell/program_state.h"
#include "specimens/pmd_file.h"
#include "support/fuzz_platform.h"

namespace {

constexpr const char* PATH = "C:\\DATA\\F.pmd";

std::string rewriteAndRead(fuzzing::FuzzPlatform& fuzz, shell::ProgramState& state) {
    if (!specimens::rewritePmdFile(fuzz.platform, state).ok) {
        std::abort();
    }
    std::string written = *fuzz.files.bytes(PATH);
    if (!specimens::readPmdFile(fuzz.platform, state, "F").ok) {
        std::abort();
    }
    return written;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::FuzzPlatform fuzz({});
    fuzz.restart({});
    shell::ProgramState state;
    state.workDrive = "C:";
    state.workPath = "\\DATA\\";
    fuzz.files.put(PATH, std::string(reinterpret_cast<const char*>(data), size));
    if (!specimens::readPmdFile(fuzz.platform, state, "F").ok) {
        return 0;
    }
    rewriteAndRead(fuzz, state);
    std::string first = rewriteAndRead(fuzz, state);
    if (rewriteAndRead(fuzz, state) != first) {
        std::abort();
    }
    return 0;
}

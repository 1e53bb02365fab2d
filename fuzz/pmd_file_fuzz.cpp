// The bytes are a PMD file: it is read as the current specimen, with blank values read as 0
// and as the chooser reads it (every value checked, a line out of its columns read by its
// words), and written back whole. Once written by the program (a value read as -0.04 is
// written "-0.0" and read back as 0), the file must pass the chooser's check of every value,
// read back and be written again byte for byte the same: no value drifts, and no text is taken
// back in another encoding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "shell/program_state.h"
#include "specimens/pmd_file.h"
#include "support/fuzz_platform.h"

namespace {

constexpr const char* PATH = "C:\\DATA\\F.pmd";

std::string rewrite(fuzzing::FuzzPlatform& fuzz, shell::ProgramState& state) {
    if (!specimens::rewritePmdFile(fuzz.platform, state).ok) {
        std::abort();
    }
    return *fuzz.files.bytes(PATH);
}

void readBackChecked(fuzzing::FuzzPlatform& fuzz, shell::ProgramState& state) {
    if (!specimens::readPmdFile(fuzz.platform, state, "F", specimens::ValueCheck::Refuse).ok) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::FuzzPlatform fuzz({});
    fuzz.restart({});
    shell::ProgramState state;
    state.workDrive = "C:";
    state.workPath = "\\DATA\\";
    for (const auto check : {specimens::ValueCheck::ReadAsZero, specimens::ValueCheck::Refuse}) {
        fuzz.files.put(PATH, std::string(reinterpret_cast<const char*>(data), size));
        if (!specimens::readPmdFile(fuzz.platform, state, "F", check).ok) {
            continue;
        }
        rewrite(fuzz, state);
        readBackChecked(fuzz, state);
        const std::string first = rewrite(fuzz, state);
        readBackChecked(fuzz, state);
        if (rewrite(fuzz, state) != first) {
            std::abort();
        }
    }
    return 0;
}

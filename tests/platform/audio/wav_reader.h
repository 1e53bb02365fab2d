// Reads back the WAV files the sound tests write.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace testing_support {

struct WavSound {
    int sampleRateHz = 0;
    std::vector<std::int16_t> samples;
};

// The samples of a 16-bit mono PCM WAV file; nullopt when the file is not one or when the
// sizes in its header disagree with its length.
std::optional<WavSound> readWav(const std::filesystem::path& path);

}  // namespace testing_support

// A 16-bit mono PCM WAV file written as the samples come. The sizes in the header are brought
// up to date after every append, so the file reads whole however the program stops.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace platform::audio {

class WavWriter {
  public:
    // Creates the file with a header and no samples; nullptr, with the reason, when it cannot
    // be written or a file of that name exists already (a device is written as it is).
    static std::unique_ptr<WavWriter> create(const std::string& path, int sampleRateHz,
                                             std::string& error);
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;
    ~WavWriter();

    // Appends the samples; false, with the reason, when the file cannot take them. The file
    // then still ends with the samples appended before.
    bool append(std::span<const std::int16_t> samples, std::string& error);

  private:
    WavWriter(int descriptor, int sampleRateHz)
        : descriptor_(descriptor), sampleRateHz_(sampleRateHz) {}
    bool writeHeader(std::string& error);

    int descriptor_;
    int sampleRateHz_;
    std::uint32_t dataBytes_ = 0;
};

}  // namespace platform::audio

// Finds the tones in square-wave samples from the edges of the wave, without knowing the notes
// that made them: each tone with its pitch and where it starts and ends.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace testing_support {

struct ToneSegment {
    double frequencyHz = 0;
    double startMs = 0;
    double endMs = 0;
};

// Tones end at silence (zero samples) or where the pitch changes. Within a tone every half
// cycle of the wave lasts its half period to a sample; where two legato notes meet, the half
// cycle between them is part the one, part the other, and the meeting point is found inside
// it from the two pitches.
std::vector<ToneSegment> findToneSegments(std::span<const std::int16_t> samples, int sampleRateHz);

}  // namespace testing_support

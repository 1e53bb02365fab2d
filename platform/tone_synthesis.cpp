/*
 * Renders the notes in order into one buffer, whose length serves as the current position. Elapsed
 * time sets where each tone and silence ends, and the phase carries the wave over from one note to
 * the next.
 */
#include "platform/tone_synthesis.h"

#include <cmath>
#include <cstddef>

namespace platform {
namespace {

constexpr double BEEP_FREQUENCY_HZ = 800;
constexpr double BEEP_MS = 250;

std::size_t sampleAt(double ms, int sampleRateHz) {
    return static_cast<std::size_t>(std::llround(ms * sampleRateHz / 1000.0));
}

}  // namespace

Tune beepTune() {
    return Tune{{Note{BEEP_FREQUENCY_HZ, BEEP_MS, 0}}, true};
}

std::vector<std::int16_t> synthesizeTune(const Tune& tune, int sampleRateHz) {
    std::vector<std::int16_t> samples;
    samples.reserve(sampleAt(tuneDurationMs(tune), sampleRateHz));
    double elapsedMs = 0;
    // The position in the current cycle, 0 to 1; the wave is at the top in its first half.
    double phase = 0;
    for (const Note& note : tune.notes) {
        // Rounded from the total time, so errors do not add up: four 12.5 ms notes at 44100 Hz end
        // at sample 2205, not at 4 x 551 = 2204.
        const std::size_t toneEnd = sampleAt(elapsedMs + note.soundMs, sampleRateHz);
        const double step = note.frequencyHz / sampleRateHz;
        while (note.frequencyHz > 0 && samples.size() < toneEnd) {
            samples.push_back(phase < 0.5 ? SQUARE_WAVE_AMPLITUDE : -SQUARE_WAVE_AMPLITUDE);
            phase += step;
            phase -= std::floor(phase);
        }
        elapsedMs += note.soundMs + note.silenceMs;
        const std::size_t end = sampleAt(elapsedMs, sampleRateHz);
        // Rests are filled here too, as the tone loop skips them. Without a gap the phase is kept.
        if (end > samples.size()) {
            samples.resize(end, 0);
            phase = 0;
        }
    }
    return samples;
}

}  // namespace platform

#include "tone_segments.h"

#include <algorithm>
#include <cstddef>

namespace testing_support {
namespace {

// A half cycle of the wave, or a stretch of silence: samples of one sign.
struct Run {
    int sign = 0;
    std::size_t start = 0;
    std::size_t end = 0;
    std::size_t length() const { return end - start; }
};

// Half cycles of one pitch, runs[first] to runs[last - 1].
struct Pitch {
    std::size_t first = 0;
    std::size_t last = 0;
    double halfPeriodSamples = 0;
};

// Fewer half cycles than this are the pieces where two pitches meet, not a note.
constexpr std::size_t MIN_HALF_CYCLES = 3;

std::vector<Run> runsOf(std::span<const std::int16_t> samples) {
    std::vector<Run> runs;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const int sign = (samples[i] > 0) - (samples[i] < 0);
        if (runs.empty() || runs.back().sign != sign) {
            runs.push_back({sign, i, i});
        }
        runs.back().end = i + 1;
    }
    return runs;
}

// The half cycles of one pitch differ by at most a sample.
bool samePitch(const Run& a, const Run& b) {
    return std::max(a.length(), b.length()) - std::min(a.length(), b.length()) <= 1;
}

// The pitches of the tone runs[first] to runs[last - 1].
std::vector<Pitch> pitchesOf(const std::vector<Run>& runs, std::size_t first, std::size_t last) {
    std::vector<Pitch> pitches;
    std::size_t start = first;
    for (std::size_t i = first + 1; i <= last; ++i) {
        if (i < last && samePitch(runs[i - 1], runs[i])) {
            continue;
        }
        if (i - start >= MIN_HALF_CYCLES) {
            std::size_t samples = 0;
            for (std::size_t r = start; r < i; ++r) {
                samples += runs[r].length();
            }
            pitches.push_back(
                {start, i, static_cast<double>(samples) / static_cast<double>(i - start)});
        }
        start = i;
    }
    return pitches;
}

// Where the wave changed from pitch a to pitch b inside the half cycle [start, end): the
// phase advances 1/(2 * half period) a sample, and across the half cycle it advances 1/2.
double meetingSample(const Run& halfCycle, const Pitch& a, const Pitch& b) {
    const double stepA = 0.5 / a.halfPeriodSamples;
    const double stepB = 0.5 / b.halfPeriodSamples;
    const auto start = static_cast<double>(halfCycle.start);
    const auto end = static_cast<double>(halfCycle.end);
    const double meeting = start + (0.5 - (end - start) * stepB) / (stepA - stepB);
    return std::clamp(meeting, start, end);
}

}  // namespace

std::vector<ToneSegment> findToneSegments(std::span<const std::int16_t> samples, int sampleRateHz) {
    const double msPerSample = 1000.0 / sampleRateHz;
    const std::vector<Run> runs = runsOf(samples);
    std::vector<ToneSegment> segments;
    for (std::size_t first = 0; first < runs.size();) {
        if (runs[first].sign == 0) {
            ++first;
            continue;
        }
        std::size_t last = first;
        while (last < runs.size() && runs[last].sign != 0) {
            ++last;
        }
        const std::vector<Pitch> pitches = pitchesOf(runs, first, last);
        double startSample = static_cast<double>(runs[first].start);
        for (std::size_t p = 0; p < pitches.size(); ++p) {
            const double endSample =
                p + 1 < pitches.size()
                    ? meetingSample(runs[pitches[p].last], pitches[p], pitches[p + 1])
                    : static_cast<double>(runs[last - 1].end);
            segments.push_back({sampleRateHz / (2 * pitches[p].halfPeriodSamples),
                                startSample * msPerSample, endSample * msPerSample});
            startSample = endSample;
        }
        first = last;
    }
    return segments;
}

}  // namespace testing_support

#include "platform/tone_synthesis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using platform::Note;
using platform::synthesizeTune;
using platform::Tune;

constexpr int RATE_HZ = 44100;
constexpr std::int16_t TOP = platform::SQUARE_WAVE_AMPLITUDE;

TEST(ToneSynthesis, NoteBoundariesDoNotDriftOverALongTune) {
    // 1000 notes of 10.01 ms are 441.441 samples each: rounded note by note they would lose
    // 441 samples; counted from the start of the tune they end at 10010 ms exactly.
    Tune tune;
    tune.notes.assign(1000, Note{440, 8.01, 2});
    EXPECT_EQ(synthesizeTune(tune, RATE_HZ).size(), 441441u);
}

TEST(ToneSynthesis, LegatoNotesOfOnePitchSoundAsOneLongNote) {
    const Tune twoNotes{{Note{123.47, 300, 0}, Note{123.47, 300, 0}}};
    const Tune oneNote{{Note{123.47, 600, 0}}};
    EXPECT_EQ(synthesizeTune(twoNotes, RATE_HZ), synthesizeTune(oneNote, RATE_HZ));
}

TEST(ToneSynthesis, SilencesAndRestsAreQuietAndEachToneStartsAtTheTop) {
    // 1000 Hz: a half cycle is 22.05 samples. 10 ms of tone, 5 ms of silence, a 5 ms rest,
    // and 1 ms of tone again.
    const Tune tune{{Note{1000, 10, 5}, Note{0, 0, 5}, Note{1000, 1, 0}}};
    const std::vector<std::int16_t> samples = synthesizeTune(tune, RATE_HZ);
    ASSERT_EQ(samples.size(), 926u);
    auto at = [&](std::size_t from, std::size_t to) {
        return std::vector<std::int16_t>(samples.begin() + static_cast<std::ptrdiff_t>(from),
                                         samples.begin() + static_cast<std::ptrdiff_t>(to));
    };
    const std::vector<std::int16_t> firstHalfCycle(23, TOP);
    EXPECT_EQ(at(0, 23), firstHalfCycle);
    EXPECT_EQ(samples[23], -TOP);
    EXPECT_TRUE(std::all_of(samples.begin(), samples.begin() + 441,
                            [](std::int16_t s) { return s == TOP || s == -TOP; }));
    EXPECT_EQ(at(441, 882), std::vector<std::int16_t>(441, 0));
    EXPECT_EQ(at(882, 905), firstHalfCycle);
}

}  // namespace

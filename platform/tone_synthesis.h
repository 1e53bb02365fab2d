// Tunes turned into sound samples: the square wave of the PC speaker.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/music.h"

namespace platform {

inline constexpr int SOUND_SAMPLE_RATE_HZ = 44100;
// A square wave at full scale is painfully loud beside other sounds; a quarter of it is not.
inline constexpr std::int16_t SQUARE_WAVE_AMPLITUDE = 8192;

// The console beep: 800 Hz for a quarter of a second. It is a background sound, so the
// program goes on while it sounds.
Tune beepTune();

// The tune as 16-bit mono samples. Each note's tone is a square wave with sharp edges, as the
// speaker makes it, followed by the note's silence; a rest is silence. After a silence the
// wave starts at the top of a cycle; from one legato note to the next it runs on without a
// jump. Every note boundary falls on the sample nearest its time from the start of the tune,
// so the samples last the tune's duration to the nearest sample, whatever the notes.
std::vector<std::int16_t> synthesizeTune(const Tune& tune, int sampleRateHz);

}  // namespace platform

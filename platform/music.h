// The PC-speaker music macro notation of the program's tunes: T tempo, O octave, L length,
// ML/MN/MS legato, normal and staccato, MF/MB foreground and background, notes A to G with
// + # or -, a length after a note, dots, N note numbers, P rests, > and <. Blanks are ignored.
#pragma once

#include <string_view>
#include <vector>

namespace platform {

enum class Articulation { Normal, Legato, Staccato };

// What a tune leaves behind for the next one: the notation keeps tempo, octave, length and
// mode from one tune to the next.
struct MusicState {
    int tempo = 120;  // quarter notes per minute, 32 to 255
    int octave = 4;   // 0 to 6; octave 3 begins with middle C
    int length = 4;   // default note length, 1 to 64: 4 is a quarter note
    Articulation articulation = Articulation::Normal;
    bool background = false;
};

struct Note {
    double frequencyHz = 0;  // 0 for a rest
    double soundMs = 0;      // how long the tone sounds
    double silenceMs = 0;    // the gap after it (articulation; a rest is all silence)
    friend bool operator==(const Note&, const Note&) = default;
};

struct Tune {
    std::vector<Note> notes;
    bool background = false;  // the program goes on while it plays
    friend bool operator==(const Tune&, const Tune&) = default;
};

// Parses a tune, starting from and updating the state. Letters may be of either case.
// Characters the notation does not know, and commands without their number, are skipped;
// numbers out of range are brought to the nearest allowed value, and a semitone below the
// lowest note or above the highest stays on it. So no text can stop the program. The tune
// plays in the background when the state says so after its last MB or MF.
Tune parseMusic(std::string_view text, MusicState& state);

// Total playing time of a tune in milliseconds.
double tuneDurationMs(const Tune& tune);

}  // namespace platform

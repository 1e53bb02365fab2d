/*
 * Turns tune text into timed notes. parseMusic walks the text through a Reader, one command letter
 * at a time; a command either changes the MusicState or appends a note computed from the state as
 * it stands at that point, so order in the text matters. The state is the caller's and is updated
 * in place, which is how settings carry over to the next tune. It is clamped before the first
 * note, because tempo and length serve as divisors.
 */
#include "platform/music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

namespace platform {
namespace {

constexpr int MIN_TEMPO = 32;
constexpr int MAX_TEMPO = 255;
constexpr int MAX_OCTAVE = 6;
constexpr int MIN_LENGTH = 1;
constexpr int MAX_LENGTH = 64;
// Note numbers run from 1 (C of octave 0) to 84 (B of octave 6); 0 is a rest.
constexpr int MAX_NOTE = 84;
// Octave 3 * 12 + 9 semitones + 1 = 46, counted as readNote does it.
constexpr int A3_NOTE = 46;
constexpr double A3_HZ = 440.0;
// Four quarter notes of a minute each; divided by tempo and then by length. At tempo 120 and
// length 4 that is 240000 / 120 / 4 = 500 ms.
constexpr double WHOLE_NOTE_MS_AT_ONE_PER_MINUTE = 4 * 60000.0;
// Bigger than every allowed number, small enough that one more digit cannot overflow.
constexpr int NUMBER_CAP = 100000;

// Semitones above C of the letters A to G.
constexpr std::array<int, 7> SEMITONE_OF_LETTER = {9, 11, 0, 2, 4, 5, 7};

// Reads the tune text past blanks, upper-casing letters.
class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    // Moves past blanks as a side effect. takeIf and number call it first, so the character they
    // then look at is in range and not a blank.
    bool atEnd() {
        skipBlanks();
        return position_ >= text_.size();
    }

    // Only to be called after atEnd() has returned false: the index is not checked here.
    char take() {
        skipBlanks();
        return upper(text_[position_++]);
    }

    bool takeIf(char wanted) {
        if (atEnd() || upper(text_[position_]) != wanted) {
            return false;
        }
        ++position_;
        return true;
    }

    // Blanks between digits are skipped too, so "1 2" reads as 12. Without a digit nothing but
    // blanks is consumed, and the caller falls back to its default or drops the command.
    std::optional<int> number() {
        if (atEnd() || !isDigit(text_[position_])) {
            return std::nullopt;
        }
        int value = 0;
        while (!atEnd() && isDigit(text_[position_])) {
            value = std::min(value * 10 + (text_[position_++] - '0'), NUMBER_CAP);
        }
        return value;
    }

    // The factor of the dots after a length: each dot adds half of what the previous one added.
    double dots() {
        double factor = 1;
        double added = 0.5;
        // Two dots give 1 + 0.5 + 0.25 = 1.75; however many follow, the factor does not pass 2.
        while (takeIf('.')) {
            factor += added;
            added /= 2;
        }
        return factor;
    }

  private:
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static char upper(char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }

    void skipBlanks() {
        while (position_ < text_.size() && (text_[position_] == ' ' || text_[position_] == '\t')) {
            ++position_;
        }
    }

    std::string_view text_;
    std::size_t position_ = 0;
};

double soundFraction(Articulation articulation) {
    switch (articulation) {
        case Articulation::Legato:
            return 1.0;
        case Articulation::Staccato:
            return 3.0 / 4.0;
        case Articulation::Normal:
            break;
    }
    return 7.0 / 8.0;
}

// Appends a note (or a rest for note number 0) of the given length and dots.
void addNote(Tune& tune, const MusicState& state, int noteNumber, int length, double dots) {
    // A dotted quarter at tempo 120 lasts 500 * 1.5 = 750 ms.
    double durationMs = WHOLE_NOTE_MS_AT_ONE_PER_MINUTE / state.tempo / length * dots;
    if (noteNumber == 0) {
        tune.notes.push_back({0, 0, durationMs});
        return;
    }
    double frequencyHz = A3_HZ * std::pow(2.0, (noteNumber - A3_NOTE) / 12.0);
    // Articulation only divides the duration between tone and gap, so the beat stays the same: 500
    // ms in normal mode is 437.5 ms of tone and 62.5 ms of silence.
    double soundMs = durationMs * soundFraction(state.articulation);
    tune.notes.push_back({frequencyHz, soundMs, durationMs - soundMs});
}

int clampLength(int length) {
    return std::clamp(length, MIN_LENGTH, MAX_LENGTH);
}

// Expects a letter from A to G, which indexes the table directly. The suffixes are read in the
// fixed order accidental, length, dots.
void readNote(Reader& reader, char letter, Tune& tune, const MusicState& state) {
    int semitone = SEMITONE_OF_LETTER[static_cast<std::size_t>(letter - 'A')];
    if (reader.takeIf('+') || reader.takeIf('#')) {
        ++semitone;
    } else if (reader.takeIf('-')) {
        --semitone;
    }
    // The lower bound is 1 because 0 would turn the note into a rest: C- in octave 0 gives 0 + 0 -
    // 1 + 1 = 0 and is held at 1. Elsewhere an accidental may cross the octave: C- in octave 4 is
    // 48, the B of octave 3.
    int noteNumber = std::clamp(state.octave * 12 + semitone + 1, 1, MAX_NOTE);
    int length = clampLength(reader.number().value_or(state.length));
    addNote(tune, state, noteNumber, length, reader.dots());
}

// Takes the letter after M so that the main loop does not see the L of "ML" as a length command. A
// letter that is no mode stays unread and is then parsed as a command of its own.
void readMode(Reader& reader, MusicState& state) {
    if (reader.takeIf('L')) {
        state.articulation = Articulation::Legato;
    } else if (reader.takeIf('N')) {
        state.articulation = Articulation::Normal;
    } else if (reader.takeIf('S')) {
        state.articulation = Articulation::Staccato;
    } else if (reader.takeIf('F')) {
        state.background = false;
    } else if (reader.takeIf('B')) {
        state.background = true;
    }
}

// A state from outside may hold anything; the notes are computed from a valid one.
void clampState(MusicState& state) {
    state.tempo = std::clamp(state.tempo, MIN_TEMPO, MAX_TEMPO);
    state.octave = std::clamp(state.octave, 0, MAX_OCTAVE);
    state.length = clampLength(state.length);
}

}  // namespace

Tune parseMusic(std::string_view text, MusicState& state) {
    clampState(state);
    Tune tune;
    Reader reader(text);
    while (!reader.atEnd()) {
        char command = reader.take();
        if (command >= 'A' && command <= 'G') {
            readNote(reader, command, tune, state);
        } else if (command == 'T') {
            if (auto tempo = reader.number()) {
                state.tempo = std::clamp(*tempo, MIN_TEMPO, MAX_TEMPO);
            }
        } else if (command == 'O') {
            if (auto octave = reader.number()) {
                state.octave = std::clamp(*octave, 0, MAX_OCTAVE);
            }
        } else if (command == 'L') {
            if (auto length = reader.number()) {
                state.length = clampLength(*length);
            }
        } else if (command == 'N') {
            if (auto noteNumber = reader.number()) {
                // N0 passes through as note number 0 and so becomes a rest of the default length.
                addNote(tune, state, std::min(*noteNumber, MAX_NOTE), state.length, reader.dots());
            }
        } else if (command == 'P') {
            if (auto length = reader.number()) {
                addNote(tune, state, 0, clampLength(*length), reader.dots());
            }
        } else if (command == '>') {
            state.octave = std::min(state.octave + 1, MAX_OCTAVE);
        } else if (command == '<') {
            state.octave = std::max(state.octave - 1, 0);
        } else if (command == 'M') {
            readMode(reader, state);
        }
    }
    // One flag covers the whole tune, so it is taken only after the last command has been read.
    tune.background = state.background;
    return tune;
}

double tuneDurationMs(const Tune& tune) {
    double totalMs = 0;
    for (const Note& note : tune.notes) {
        totalMs += note.soundMs + note.silenceMs;
    }
    return totalMs;
}

}  // namespace platform

/*
 * Checks parseMusic, which turns a string of music commands into a Tune: notes and rests with
 * frequency, sounding time and silence, plus a background flag. Tempo, octave, length,
 * articulation and mode live in a MusicState that the call both reads and updates, so one tune's
 * settings reach the next. Tests that need the defaults go through parseFresh; those about
 * carrying over keep one state across calls. Numbers out of range are brought to the nearest
 * limit, and unknown text is skipped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/music.h"

namespace {

using platform::MusicState;
using platform::Note;
using platform::parseMusic;
using platform::Tune;

// Frequencies are compared with rounded table values, so they get a hundredth of a hertz; times
// get room for floating-point rounding alone.
constexpr double HZ = 0.01;
constexpr double MS = 1e-9;

// Equal temperament from A of octave 3 = 440 Hz.
constexpr double C0 = 32.703;
constexpr double D1 = 73.416;
constexpr double F1 = 87.307;
constexpr double A1 = 110.0;
constexpr double A_SHARP1 = 116.541;
constexpr double B1 = 123.471;
constexpr double C2 = 130.813;
constexpr double C_SHARP2 = 138.591;
constexpr double D2 = 146.832;
constexpr double E2 = 164.814;
constexpr double F2 = 174.614;
constexpr double G2 = 195.998;
constexpr double A2 = 220.0;
constexpr double B2 = 246.942;
// A semitone is a factor of 2 to the power 1/12 and octaves begin at C: C3 lies nine semitones
// below A3, 440 * 2^(-9/12) = 261.626.
constexpr double C3 = 261.626;
constexpr double F3 = 349.228;
constexpr double A3 = 440.0;
constexpr double A6 = 3520.0;
constexpr double B6 = 3951.066;

void expectNotes(const std::vector<Note>& actual, const std::vector<Note>& expected) {
    // A failure here returns from the helper, not from the calling test, and keeps the loop from
    // indexing past a shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("note " + std::to_string(i));
        EXPECT_NEAR(actual[i].frequencyHz, expected[i].frequencyHz, HZ);
        EXPECT_NEAR(actual[i].soundMs, expected[i].soundMs, MS);
        EXPECT_NEAR(actual[i].silenceMs, expected[i].silenceMs, MS);
    }
}

Tune parseFresh(std::string_view text) {
    MusicState state;
    return parseMusic(text, state);
}

TEST(Music, FarewellTune) {
    MusicState state;
    Tune tune = parseMusic(
        "T200MLO1DFAFGGFEAAGGDDDP4FA>CP64CDDC<A+AAAP4BBMLO2D-D-ED<AAP4EDAGB-B-P4>C<B-AAGFAAGGDD",
        state);
    EXPECT_FALSE(tune.background);
    // 52 notes and 5 rests (four P4 and one P64).
    ASSERT_EQ(tune.notes.size(), 57u);
    std::vector<std::size_t> rests;
    for (std::size_t i = 0; i < tune.notes.size(); ++i) {
        const Note& note = tune.notes[i];
        SCOPED_TRACE("item " + std::to_string(i));
        if (note.frequencyHz == 0) {
            rests.push_back(i);
            EXPECT_EQ(note.soundMs, 0);
        } else {
            // T200: a whole note is 4 * 60000 / 200 = 1200 ms, a quarter 300 ms; legato sounds
            // it all.
            EXPECT_NEAR(note.soundMs, 300, MS);
            EXPECT_EQ(note.silenceMs, 0);
        }
    }
    EXPECT_EQ(rests, (std::vector<std::size_t>{15, 19, 28, 37, 44}));
    EXPECT_NEAR(tune.notes[19].silenceMs, 1200.0 / 64, MS);

    struct Pitch {
        std::size_t index;
        double frequencyHz;
    };
    // Octave shifts last until changed: > before item 18 lifts the tune to octave 2 and < before
    // item 24 drops it again. A+ at 24 and B- at 46 are the same pitch.
    const Pitch pitches[] = {
        {0, D1},  {1, F1},  {2, A1},  {18, C2}, {24, A_SHARP1}, {29, B1}, {31, C_SHARP2},
        {33, E2}, {34, D2}, {35, A1}, {45, C2}, {46, A_SHARP1}, {56, D1},
    };
    for (const Pitch& pitch : pitches) {
        EXPECT_NEAR(tune.notes[pitch.index].frequencyHz, pitch.frequencyHz, HZ) << pitch.index;
    }
    // 52 quarters of 300 ms, four quarter rests of 300 ms and one 64th rest of 18.75 ms.
    EXPECT_NEAR(platform::tuneDurationMs(tune), 52 * 300 + 4 * 300 + 18.75, MS);
    EXPECT_EQ(state.octave, 1);
    EXPECT_EQ(state.articulation, platform::Articulation::Legato);
}

TEST(Music, PositionTunes) {
    // Tempo 120: a whole note is 2000 ms, an eighth 250 and a sixteenth 125; the normal
    // articulation sounds 7/8 of each.
    const Note eighth{0, 218.75, 31.25};
    const Note sixteenth{0, 109.375, 15.625};
    auto at = [](Note length, double frequencyHz) {
        length.frequencyHz = frequencyHz;
        return length;
    };
    struct Case {
        std::string_view text;
        std::vector<Note> notes;
    };
    const Case cases[] = {
        {"MB L8 O2 C", {at(eighth, C2)}},
        {"MB L8 O2 D", {at(eighth, D2)}},
        {"MB L8 O2 E", {at(eighth, E2)}},
        {"MB L8 O2 G", {at(eighth, G2)}},
        {"MB L8 O2 A", {at(eighth, A2)}},
        {"MB L16 O2 F O3 C L8 F", {at(sixteenth, F2), at(sixteenth, C3), at(eighth, F3)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Tune tune = parseFresh(c.text);
        EXPECT_TRUE(tune.background);
        expectNotes(tune.notes, c.notes);
    }
}

TEST(Music, Pitches) {
    struct Case {
        std::string_view text;
        double frequencyHz;
    };
    // An accidental may cross an octave: C- in octave 3 is B2. Pitches stop at the ends, so C- in
    // octave 0 stays C0 and B+ in octave 6 stays B6; O9 counts as 6 and N999 as 84. N1 is C0, so
    // N46 is 45 semitones up, A3. N0 is a rest, and in C+- the second sign is skipped.
    const Case cases[] = {
        {"O3 C", C3},   {"O3 A", A3},       {"O2 A", A2},   {"o2 a", A2},   {"O3 C-", B2},
        {"O2 B+", C3},  {"O2 B#", C3},      {"O0 C-", C0},  {"O6 B+", B6},  {"O9 A", A6},
        {"O6 > A", A6}, {"O0 < < A", 55.0}, {"O2 > C", C3}, {"O3 < C", C2}, {"N46", A3},
        {"N1", C0},     {"N84", B6},        {"N999", B6},   {"N0", 0},      {"A", 880.0},
        {"O 3 A", A3},  {"O3 C+-", 277.18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Tune tune = parseFresh(c.text);
        ASSERT_EQ(tune.notes.size(), 1u);
        EXPECT_NEAR(tune.notes[0].frequencyHz, c.frequencyHz, HZ);
    }
}

TEST(Music, LengthsTempoAndArticulation) {
    // The default tempo 120 makes a quarter 500 ms.
    struct Case {
        std::string_view text;
        double soundMs;
        double silenceMs;
    };
    // A dot adds half of the part before it: C4. is 500 + 250 = 750 ms and C4.. adds 125 more.
    // Lengths are held to 1 to 64, so C0 lasts 2000 ms and C99 2000 / 64 = 31.25; tempo is held to
    // 32 to 255. Rests are wholly silent whatever the articulation, and T or L without a number
    // changes nothing.
    const Case cases[] = {
        {"C", 437.5, 62.5},
        {"MN C", 437.5, 62.5},
        {"ML C", 500, 0},
        {"MS C", 375, 125},
        {"ML C8", 250, 0},
        {"ML L2 C", 1000, 0},
        {"ML L2 C4", 500, 0},
        {"ML C4.", 750, 0},
        {"ML C4..", 875, 0},
        {"ML C0", 2000, 0},
        {"ML C99", 31.25, 0},
        {"ML L0 C", 2000, 0},
        {"ML L65 C", 31.25, 0},
        {"T60 ML C", 1000, 0},
        {"T10 ML C", 60000.0 / 32, 0},
        {"T999 ML C", 60000.0 / 255, 0},
        {"T99999999999999999999 ML C", 60000.0 / 255, 0},
        {"ML L8 N37", 250, 0},
        {"ML N37.", 750, 0},
        {"ML P8", 0, 250},
        {"MS P4.", 0, 750},
        {"P0", 0, 2000},
        {"L8 N0", 0, 250},
        {"T ML C", 500, 0},
        {"L ML C", 500, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Tune tune = parseFresh(c.text);
        ASSERT_EQ(tune.notes.size(), 1u);
        EXPECT_NEAR(tune.notes[0].soundMs, c.soundMs, MS);
        EXPECT_NEAR(tune.notes[0].silenceMs, c.silenceMs, MS);
    }
}

TEST(Music, StateCarriesOverToTheNextTune) {
    MusicState state;
    Tune settings = parseMusic("T60 O2 L8 MS MB", state);
    EXPECT_TRUE(settings.notes.empty());
    EXPECT_TRUE(settings.background);

    // T60 L8: an eighth is 4 * 60000 / 60 / 8 = 500 ms; staccato sounds 3/4 of it.
    Tune next = parseMusic("C", state);
    EXPECT_TRUE(next.background);
    expectNotes(next.notes, {{C2, 375, 125}});

    // MF in a string with no notes still switches the state, which the next tune then keeps.
    EXPECT_FALSE(parseMusic("MF", state).background);
    EXPECT_FALSE(parseMusic("C", state).background);

    // The last of MB and MF decides for the whole tune.
    EXPECT_TRUE(parseMusic("MF C MB", state).background);
}

TEST(Music, StateFromOutsideIsBroughtIntoRange) {
    MusicState state;
    // Out-of-range fields act as tempo 32, octave 0 and length 64: a whole note is 4 * 60000 / 32
    // = 7500 ms, and a 64th of that is 117.1875 ms.
    state.tempo = 0;
    state.octave = -3;
    state.length = 1000;
    Tune tune = parseMusic("ML C", state);
    expectNotes(tune.notes, {{C0, 4 * 60000.0 / 32 / 64, 0}});
}

TEST(Music, UnknownTextIsSkipped) {
    struct Case {
        std::string_view text;
        std::size_t noteCount;
    };
    // In the last row the ~ also ends the \xFF escape, which would otherwise take in the C as a
    // hex digit.
    const Case cases[] = {
        {"", 0},  {"   ", 0}, {"XYZ!?", 0}, {"MX C", 1},   {"M", 0},    {"T", 0},
        {"P", 0}, {"N", 0},   {"C+++", 1},  {"C.....", 1}, {"=X;C", 1}, {"\x80\xFF~C", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(parseFresh(c.text).notes.size(), c.noteCount);
    }
    EXPECT_EQ(parseFresh(std::string_view("C\0D", 3)).notes.size(), 2u);
    // Endless numbers and runs of dots neither overflow nor stop the tune.
    Tune tune = parseFresh("T" + std::string(100000, '9') + " ML C" + std::string(100000, '.'));
    // T is held to 255, so a quarter is 60000 / 255 ms; the long run of dots adds up to another
    // quarter, which doubles it.
    expectNotes(tune.notes, {{523.251, 2 * 60000.0 / 255, 0}});
}

TEST(Music, AnyBytesGiveSaneNotes) {
    // A fixed pseudo-random stream, so a failure repeats.
    std::uint32_t seed = 12345;
    auto nextByte = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<char>(seed >> 24);
    };
    const std::string alphabet = "ABCDEFGNOPLTM<>+-#.0123456789 ";
    // One state lasts through the 2000 rounds, so settings from earlier strings also act on later
    // ones.
    MusicState state;
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        for (int i = 0; i < round % 64; ++i) {
            char byte = nextByte();
            // Mostly notation, sometimes any byte.
            text +=
                (byte & 1) ? alphabet[static_cast<unsigned char>(byte) % alphabet.size()] : byte;
        }
        Tune tune = parseMusic(text, state);
        // A note or a rest takes at least one character of text.
        ASSERT_LE(tune.notes.size(), text.size()) << text;
        for (const Note& note : tune.notes) {
            ASSERT_TRUE(note.frequencyHz == 0 || (note.frequencyHz > 32 && note.frequencyHz < 3952))
                << text;
            ASSERT_TRUE(std::isfinite(note.soundMs) && note.soundMs >= 0) << text;
            ASSERT_TRUE(std::isfinite(note.silenceMs) && note.silenceMs >= 0) << text;
            // A whole note at the slowest tempo, 32, lasts 7500 ms and dots can at most double it,
            // so 15000 ms is the ceiling.
            ASSERT_LE(note.soundMs + note.silenceMs, 60000.0 / 32 * 4 * 2) << text;
        }
    }
}

}  // namespace

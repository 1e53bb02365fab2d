/*
 * Checks that Speaker parses music text with a state of its own and passes tunes and beeps to the
 * sink it was given; RecordedSound keeps both so that the tests can look at them.
 */
#include <gtest/gtest.h>

#include "platform/recorded_sound.h"
#include "platform/speaker.h"

namespace {

using platform::RecordedSound;
using platform::Speaker;

TEST(Speaker, HandsParsedTunesAndBeepsToItsSink) {
    RecordedSound sound;
    Speaker speaker(sound);
    speaker.play("MB L8 O2 C");
    speaker.beep();
    speaker.play("O3 A");

    ASSERT_EQ(sound.tunes.size(), 2u);
    EXPECT_EQ(sound.beeps, 1);
    ASSERT_EQ(sound.tunes[0].notes.size(), 1u);
    EXPECT_TRUE(sound.tunes[0].background);
    EXPECT_NEAR(sound.tunes[0].notes[0].frequencyHz, 130.81, 0.01);
    // The second tune keeps the background mode and the eighth length of the first.
    ASSERT_EQ(sound.tunes[1].notes.size(), 1u);
    EXPECT_TRUE(sound.tunes[1].background);
    EXPECT_NEAR(sound.tunes[1].notes[0].frequencyHz, 440.0, 0.01);
    // An eighth of 250 ms times 7/8; at the default quarter it would be 437.5.
    EXPECT_NEAR(sound.tunes[1].notes[0].soundMs, 218.75, 1e-9);
}

TEST(Speaker, EachSpeakerKeepsItsOwnState) {
    RecordedSound first;
    RecordedSound second;
    Speaker firstSpeaker(first);
    Speaker secondSpeaker(second);
    firstSpeaker.play("MB T60");
    secondSpeaker.play("C");

    ASSERT_EQ(second.tunes.size(), 1u);
    EXPECT_FALSE(second.tunes[0].background);
    // A quarter at the default tempo 120; T60 from the other speaker would make it 1000.
    EXPECT_NEAR(platform::tuneDurationMs(second.tunes[0]), 500, 1e-9);
    EXPECT_EQ(first.beeps + second.beeps, 0);
}

}  // namespace

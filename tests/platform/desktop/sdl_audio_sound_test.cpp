/*
 * Drives the sound that the desktop module opens on an SDL audio driver, and follows it through
 * pendingMs(), the time still to sound. The fixture's open() gives the device a callback that
 * returns the stop flag and counts its calls in stopAsks, so a test can cut a wait short and see
 * whether the sound asked at all.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/audio/audio_device_sound.h"
#include "platform/audio/scoped_audio_driver.h"
#include "platform/music.h"
#include "platform/tone_synthesis.h"
#include "support/desktop_module.h"

namespace {

using platform::Note;
using platform::Tune;
using platform::audio::AudioDeviceSound;
using testing_support::desktopModule;

// One 440 Hz note with no silence after it, so the tune lasts exactly the given time.
Tune tuneOfMs(double ms, bool background) {
    return Tune{{Note{440, ms, 0}}, background};
}

// SDL's dummy driver takes the sound at the pace a device would, and sounds nothing.
class SdlAudioSoundTest : public ::testing::Test {
  protected:
    // The callback captures the fixture, so the sound must not outlive it; the tests keep the
    // sound in a local, which is destroyed first.
    std::unique_ptr<AudioDeviceSound> open() {
        std::string error;
        auto sound = desktopModule().openAudioDevice(
            [this] {
                ++stopAsks;
                return stop;
            },
            error);
        EXPECT_NE(sound, nullptr) << error;
        return sound;
    }

    // As a member this is set up before a test body can call open(), so the driver is already
    // chosen when the device is opened.
    testing_support::ScopedAudioDriver driver{"dummy"};
    bool stop = false;
    int stopAsks = 0;
};

TEST_F(SdlAudioSoundTest, BackgroundTunesAndBeepsAreQueuedOneAfterTheOther) {
    auto sound = open();
    sound->play(tuneOfMs(30000, true));
    sound->play(tuneOfMs(30000, true));
    sound->beep();
    // The program went on at once: nearly all of the 60 s is still to sound.
    EXPECT_GT(sound->pendingMs(), 45000);
    EXPECT_EQ(stopAsks, 0);

    // Without the stop request finish() would let the queued minute of sound play to its end.
    stop = true;
    EXPECT_EQ(sound->finish(), std::nullopt);
    EXPECT_EQ(sound->pendingMs(), 0);
}

TEST_F(SdlAudioSoundTest, ForegroundTuneReturnsWhenEverythingQueuedHasSounded) {
    auto sound = open();
    sound->play(tuneOfMs(100, true));
    sound->play(tuneOfMs(150, false));
    EXPECT_EQ(sound->pendingMs(), 0);
    EXPECT_GT(stopAsks, 0);
}

TEST_F(SdlAudioSoundTest, StopRequestCutsAForegroundTuneShort) {
    auto sound = open();
    stop = true;
    sound->play(tuneOfMs(30000, false));
    EXPECT_EQ(sound->pendingMs(), 0);
    // The first answer is already true, so the wait ends after a single question instead of 30
    // seconds.
    EXPECT_EQ(stopAsks, 1);
}

TEST_F(SdlAudioSoundTest, FinishLetsTheQueuedSoundEnd) {
    auto sound = open();
    sound->play(tuneOfMs(150, true));
    EXPECT_EQ(sound->finish(), std::nullopt);
    EXPECT_EQ(sound->pendingMs(), 0);
}

TEST(SdlAudioSound, NoDeviceIsReportedWithTheReason) {
    testing_support::ScopedAudioDriver driver("no-such-driver");
    std::string error;
    EXPECT_EQ(desktopModule().openAudioDevice({}, error), nullptr);
    EXPECT_FALSE(error.empty());
}

}  // namespace

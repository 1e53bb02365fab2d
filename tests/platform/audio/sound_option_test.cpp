/*
 * Checks how openSound turns the text of a sound option into a sink, or into an error with a
 * message. The tests pass the option together with a callable that supplies an audio device, and
 * an empty callable where no device can be asked for. The result is a variant, which sinkOf
 * unwraps; a null sink from it can be the expected answer for "auto". Tests that go through the
 * desktop module first name the audio driver, so the outcome does not hang on the machine's own
 * sound.
 */
#include "platform/audio/sound_option.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "platform/audio/wav_file_sound.h"
#include "platform/recorded_sound.h"
#include "platform/silent_sound.h"
#include "scoped_audio_driver.h"
#include "support/desktop_module.h"
#include "support/temporary_folder.h"
#include "wav_reader.h"

namespace {

using platform::SoundSink;
using platform::audio::openSound;
using platform::audio::SoundOptionError;

// A refused option is recorded as a failure of the running test before null is returned, so a
// caller that expects null still fails when openSound gave an error.
std::unique_ptr<SoundSink> sinkOf(platform::audio::OpenedSound opened) {
    if (const auto* error = std::get_if<SoundOptionError>(&opened)) {
        ADD_FAILURE() << error->message;
        return nullptr;
    }
    return std::get<std::unique_ptr<SoundSink>>(std::move(opened));
}

// The desktop module's audio device, as the launch opens it for --sound auto.
std::unique_ptr<SoundSink> moduleAudioDevice() {
    std::string noDevice;
    return testing_support::desktopModule().openAudioDevice({}, noDevice);
}

TEST(SoundOption, AutoTakesTheAudioDeviceWhenThereIsOne) {
    testing_support::ScopedAudioDriver driver("dummy");
    EXPECT_NE(sinkOf(openSound("auto", moduleAudioDevice)), nullptr);

    auto device = std::make_unique<platform::RecordedSound>();
    // The raw pointer is taken before the device is moved away, so the comparison below shows that
    // openSound hands on this very object.
    SoundSink* expected = device.get();
    auto sink = sinkOf(openSound("auto", [&device] { return std::move(device); }));
    EXPECT_EQ(sink.get(), expected);
}

TEST(SoundOption, AutoWithoutADeviceLeavesTheFrontEndItsOwnSound) {
    testing_support::ScopedAudioDriver driver("no-such-driver");
    EXPECT_EQ(sinkOf(openSound("auto", moduleAudioDevice)), nullptr);
    // Without the desktop module nothing is asked for a device.
    EXPECT_EQ(sinkOf(openSound("auto", {})), nullptr);
}

TEST(SoundOption, NoneIsSilence) {
    auto sink = sinkOf(openSound("none", {}));
    EXPECT_NE(dynamic_cast<platform::SilentSound*>(sink.get()), nullptr);
}

TEST(SoundOption, WavWritesTheNamedFile) {
    testing_support::TemporaryFolder folder;
    const std::string path = (folder.path() / "tunes.wav").string();
    auto sink = sinkOf(openSound("wav:" + path, {}));
    // ASSERT ends the test on a null or different sink, because the next step calls through the
    // pointer.
    ASSERT_NE(dynamic_cast<platform::audio::WavFileSound*>(sink.get()), nullptr);
    sink->beep();
    auto wav = testing_support::readWav(path);
    ASSERT_TRUE(wav.has_value());
    // A beep lasts a quarter of a second: 0.25 * 44100 = 11025 samples. The sink is still open
    // here, so the file has to be whole right after the beep.
    EXPECT_EQ(wav->samples.size(), 11025u);
}

TEST(SoundOption, UnusableOptionsAreRefusedWithAMessage) {
    struct Case {
        std::string option;
        std::string message;
    };
    const Case cases[] = {
        {"wav:/no/such/folder/a.wav",
         "cannot write the sound file '/no/such/folder/a.wav': No such file or directory"},
        {"wav:", "unknown sound 'wav:' (auto, none or wav:FILE)"},
        {"speaker", "unknown sound 'speaker' (auto, none or wav:FILE)"},
    };
    for (const Case& c : cases) {
        auto opened = openSound(c.option, {});
        const auto* error = std::get_if<SoundOptionError>(&opened);
        ASSERT_NE(error, nullptr) << c.option;
        EXPECT_EQ(error->message, c.message);
    }
}

}  // namespace

#include "platform/audio/wav_file_sound.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "menu/quit_confirmation.h"
#include "platform/music.h"
#include "platform/speaker.h"
#include "platform/tone_synthesis.h"
#include "support/temporary_folder.h"
#include "tone_segments.h"
#include "wav_reader.h"

namespace {

using platform::audio::WavFileSound;
using testing_support::ToneSegment;

// The analysis finds a pitch to a few hundredths of a hertz and the point where two legato
// notes meet to a third of a millisecond; neighbouring semitones here are 4 Hz apart or more.
constexpr double HZ = 0.25;
constexpr double MS = 1.0;
constexpr double SAMPLES_PER_MS = 44.1;

// Equal temperament from A of octave 3 = 440 Hz.
constexpr double D1 = 73.416;
constexpr double C2 = 130.813;
constexpr double D2 = 146.832;
constexpr double E2 = 164.814;
constexpr double F2 = 174.614;
constexpr double G2 = 195.998;
constexpr double A2 = 220.0;
constexpr double C3 = 261.626;
constexpr double F3 = 349.228;

const std::string POSITION_TUNES[] = {"MB L8 O2 C", "MB L8 O2 D", "MB L8 O2 E",
                                      "MB L8 O2 G", "MB L8 O2 A", "MB L16 O2 F O3 C L8 F"};

class WavFileSoundTest : public ::testing::Test {
  protected:
    std::string path() const { return (folder.path() / "sound.wav").string(); }

    // A new file each time: an existing one is never written over.
    std::unique_ptr<WavFileSound> create() const {
        std::filesystem::remove(path());
        std::string error;
        auto sound = WavFileSound::create(path(), error);
        EXPECT_NE(sound, nullptr) << error;
        return sound;
    }

    // The file as it is on disk now.
    testing_support::WavSound read() const {
        auto wav = testing_support::readWav(path());
        EXPECT_TRUE(wav.has_value()) << "not a whole WAV file";
        return wav.value_or(testing_support::WavSound{});
    }

    std::vector<ToneSegment> segments() const {
        auto wav = read();
        EXPECT_EQ(wav.sampleRateHz, 44100);
        return testing_support::findToneSegments(wav.samples, wav.sampleRateHz);
    }

    testing_support::TemporaryFolder folder;
};

void expectSegments(const std::vector<ToneSegment>& actual,
                    const std::vector<ToneSegment>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("tone " + std::to_string(i));
        EXPECT_NEAR(actual[i].frequencyHz, expected[i].frequencyHz, HZ);
        EXPECT_NEAR(actual[i].startMs, expected[i].startMs, MS);
        EXPECT_NEAR(actual[i].endMs, expected[i].endMs, MS);
    }
}

// The tones a tune should sound as, one after the other from startMs: a legato note runs on
// into the next one of the same pitch.
std::vector<ToneSegment> tonesOf(const platform::Tune& tune, double startMs = 0) {
    std::vector<ToneSegment> tones;
    double ms = startMs;
    for (const platform::Note& note : tune.notes) {
        if (note.frequencyHz > 0) {
            if (!tones.empty() && tones.back().endMs == ms &&
                tones.back().frequencyHz == note.frequencyHz) {
                tones.back().endMs += note.soundMs;
            } else {
                tones.push_back({note.frequencyHz, ms, ms + note.soundMs});
            }
        }
        ms += note.soundMs + note.silenceMs;
    }
    return tones;
}

TEST_F(WavFileSoundTest, PositionTunesSoundTheirNotes) {
    // Tempo 120: an eighth is 250 ms and sounds 7/8 of it, 218.75 ms; a sixteenth 125 and
    // 109.375 ms.
    struct Case {
        std::string text;
        std::vector<ToneSegment> tones;
        std::size_t samples;
    };
    const Case cases[] = {
        {POSITION_TUNES[0], {{C2, 0, 218.75}}, 11025},
        {POSITION_TUNES[1], {{D2, 0, 218.75}}, 11025},
        {POSITION_TUNES[2], {{E2, 0, 218.75}}, 11025},
        {POSITION_TUNES[3], {{G2, 0, 218.75}}, 11025},
        {POSITION_TUNES[4], {{A2, 0, 218.75}}, 11025},
        {POSITION_TUNES[5], {{F2, 0, 109.375}, {C3, 125, 234.375}, {F3, 250, 468.75}}, 22050},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        {
            auto sound = create();
            platform::Speaker speaker(*sound);
            speaker.play(c.text);
            EXPECT_EQ(sound->finish(), std::nullopt);
        }
        EXPECT_EQ(read().samples.size(), c.samples);
        expectSegments(segments(), c.tones);
    }
}

TEST_F(WavFileSoundTest, FarewellTuneSoundsItsNotes) {
    auto sound = create();
    platform::Speaker speaker(*sound);
    speaker.play(menu::FAREWELL_TUNE);

    // 52 legato quarters of 300 ms at tempo 200, four quarter rests and a 64th rest:
    // 16818.75 ms.
    EXPECT_EQ(read().samples.size(), 741707u);
    const std::vector<ToneSegment> tones = segments();
    platform::MusicState state;
    expectSegments(tones, tonesOf(platform::parseMusic(menu::FAREWELL_TUNE, state)));
    // It opens with D, F, A, F of octave 1, then G held for two quarters.
    ASSERT_GE(tones.size(), 5u);
    EXPECT_NEAR(tones[0].frequencyHz, D1, HZ);
    EXPECT_NEAR(tones[4].endMs, 1800, MS);
}

TEST_F(WavFileSoundTest, BeepIsAQuarterSecondAt800Hz) {
    auto sound = create();
    sound->beep();
    EXPECT_EQ(read().samples.size(), 11025u);
    expectSegments(segments(), {{800, 0, 250}});
}

TEST_F(WavFileSoundTest, EverythingPlayedFollowsInOrderAndTheFileIsWholeAfterEachTune) {
    auto sound = create();
    platform::Speaker speaker(*sound);
    platform::MusicState state;
    std::vector<ToneSegment> expected;
    double ms = 0;
    auto add = [&](const platform::Tune& tune) {
        for (const ToneSegment& tone : tonesOf(tune, ms)) {
            expected.push_back(tone);
        }
        ms += platform::tuneDurationMs(tune);
    };
    for (const std::string& tune : POSITION_TUNES) {
        speaker.play(tune);
        add(platform::parseMusic(tune, state));
        // No closing step is needed: the file on disk is whole after every tune.
        EXPECT_EQ(read().samples.size(), std::llround(ms * SAMPLES_PER_MS));
    }
    speaker.beep();
    add(platform::beepTune());
    // The position tunes' MB carries over: the farewell tune is a background one here, and
    // the file takes it like any other.
    speaker.play(menu::FAREWELL_TUNE);
    add(platform::parseMusic(menu::FAREWELL_TUNE, state));

    EXPECT_EQ(read().samples.size(), std::llround(ms * SAMPLES_PER_MS));
    expectSegments(segments(), expected);
}

TEST_F(WavFileSoundTest, FileThatCannotBeCreatedIsRefusedWithTheReason) {
    struct Case {
        std::string path;
        std::string message;
    };
    const Case cases[] = {
        {(folder.path() / "missing" / "a.wav").string(),
         "cannot write the sound file '" + (folder.path() / "missing" / "a.wav").string() +
             "': No such file or directory"},
        {"/dev/full", "cannot write the sound file '/dev/full': No space left on device"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(WavFileSound::create(c.path, error), nullptr);
        EXPECT_EQ(error, c.message);
    }
}

TEST_F(WavFileSoundTest, AnExistingFileIsNeverWrittenOver) {
    const std::filesystem::path kept = folder.path() / "yesterday.wav";
    folder.put("yesterday.wav", "the sound of yesterday's run");
    std::filesystem::create_symlink(kept, folder.path() / "link.wav");
    std::filesystem::create_symlink(folder.path() / "gone.wav", folder.path() / "dangling.wav");
    for (const char* name : {"yesterday.wav", "link.wav", "dangling.wav"}) {
        const std::string path = (folder.path() / name).string();
        std::string error;
        EXPECT_EQ(WavFileSound::create(path, error), nullptr) << name;
        EXPECT_EQ(error,
                  "cannot write the sound file '" + path + "': it exists already; name a new file");
    }
    EXPECT_EQ(folder.bytes("yesterday.wav"), "the sound of yesterday's run");
    EXPECT_FALSE(folder.has("gone.wav"));
    // A device is no file to keep.
    std::string error;
    EXPECT_NE(WavFileSound::create("/dev/null", error), nullptr) << error;
}

// Files of this process may grow to the given size only: a disk that fills up.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
        savedSignal_ = signal(SIGXFSZ, SIG_IGN);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, savedSignal_);
    }

  private:
    rlimit saved_{};
    sighandler_t savedSignal_;
};

TEST_F(WavFileSoundTest, FullDiskKeepsWhatWasWrittenAndIsReportedAtTheEnd) {
    auto sound = create();
    platform::Speaker speaker(*sound);
    speaker.play(POSITION_TUNES[0]);
    {
        FileSizeLimit limit(30000);
        speaker.play(POSITION_TUNES[1]);
        speaker.play(POSITION_TUNES[2]);
    }
    speaker.play(POSITION_TUNES[3]);

    EXPECT_EQ(sound->finish(), "cannot write the sound file '" + path() + "': File too large");
    EXPECT_EQ(read().samples.size(), 11025u);
    expectSegments(segments(), {{C2, 0, 218.75}});
}

}  // namespace

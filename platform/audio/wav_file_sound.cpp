/*
 * Renders each tune to samples and appends them to a WavWriter; the first failed append is stored
 * as a message naming the file, which finish() returns, and a beep takes the same path as a tune.
 */
#include "platform/audio/wav_file_sound.h"

#include "platform/tone_synthesis.h"

namespace platform::audio {
namespace {

std::string cannotWrite(const std::string& path, const std::string& reason) {
    return "cannot write the sound file '" + path + "': " + reason;
}

}  // namespace

std::unique_ptr<WavFileSound> WavFileSound::create(const std::string& path, std::string& error) {
    std::string reason;
    auto writer = WavWriter::create(path, SOUND_SAMPLE_RATE_HZ, reason);
    if (!writer) {
        error = cannotWrite(path, reason);
        return nullptr;
    }
    return std::unique_ptr<WavFileSound>(new WavFileSound(path, std::move(writer)));
}

void WavFileSound::play(const Tune& tune) {
    std::string reason;
    // failure_ is tested first, so after a failure no further tune is even synthesized.
    if (!failure_ && !writer_->append(synthesizeTune(tune, SOUND_SAMPLE_RATE_HZ), reason)) {
        failure_ = cannotWrite(path_, reason);
    }
}

void WavFileSound::beep() {
    play(beepTune());
}

}  // namespace platform::audio

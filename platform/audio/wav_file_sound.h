// The speaker into a WAV file: every tune and beep, background or not, rendered one after the
// other at once, without waiting for the time they would take to sound.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/audio/wav_writer.h"
#include "platform/sound_sink.h"

namespace platform::audio {

class WavFileSound : public SoundSink {
  public:
    // nullptr, with a message for the operator, when the file cannot be written.
    static std::unique_ptr<WavFileSound> create(const std::string& path, std::string& error);

    void play(const Tune& tune) override;
    void beep() override;
    // The file needs no closing step; this tells whether it missed some of the sound.
    std::optional<std::string> finish() override { return failure_; }

  private:
    WavFileSound(std::string path, std::unique_ptr<WavWriter> writer)
        : path_(std::move(path)), writer_(std::move(writer)) {}

    std::string path_;
    std::unique_ptr<WavWriter> writer_;
    // After the first failure nothing more is written: the file keeps the sound up to there.
    std::optional<std::string> failure_;
};

}  // namespace platform::audio

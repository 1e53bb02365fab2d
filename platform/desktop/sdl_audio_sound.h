// The speaker on the machine's audio device. Everything played goes into one queue that the
// device sounds in order: a background tune or a beep returns at once, a foreground tune when
// everything queued up to its end has sounded.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/audio_device_sound.h"

namespace platform::desktop {

class SdlAudioSound : public audio::AudioDeviceSound {
  public:
    // The default audio device; nullptr, with the reason, when there is none.
    static std::unique_ptr<SdlAudioSound> open(StopRequest stopRequested, std::string& error);
    SdlAudioSound(const SdlAudioSound&) = delete;
    SdlAudioSound& operator=(const SdlAudioSound&) = delete;
    // Closing the device silences whatever is still queued.
    ~SdlAudioSound() override;

    void play(const Tune& tune) override;
    void beep() override;
    // Waits until everything queued has sounded, or a stop is requested.
    std::optional<std::string> finish() override;

    double pendingMs() const override;

  private:
    SdlAudioSound(std::uint32_t device, int bufferMs, StopRequest stopRequested)
        : device_(device), bufferMs_(bufferMs), stopRequested_(std::move(stopRequested)) {}
    void waitUntilSounded();

    std::uint32_t device_;
    // How long the device takes to sound what it was last handed.
    int bufferMs_;
    StopRequest stopRequested_;
};

}  // namespace platform::desktop

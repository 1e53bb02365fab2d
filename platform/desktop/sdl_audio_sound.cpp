#include "platform/desktop/sdl_audio_sound.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <type_traits>
#include <utility>
#include <vector>

#include "platform/tone_synthesis.h"

namespace platform::desktop {
namespace {

static_assert(std::is_same_v<SDL_AudioDeviceID, std::uint32_t>);

constexpr int POLL_MS = 10;
constexpr Uint16 DEVICE_BUFFER_SAMPLES = 1024;
constexpr double BYTES_PER_SAMPLE = sizeof(std::int16_t);

// The sound libraries under SDL print their complaints about a missing sound card straight
// to standard error, over the program's screen; SDL's own error text says the same.
class QuietStandardError {
  public:
    QuietStandardError() : saved_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
        int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && nowhere >= 0) {
            dup2(nowhere, STDERR_FILENO);
        }
        if (nowhere >= 0) {
            close(nowhere);
        }
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;
    ~QuietStandardError() {
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
    }

  private:
    int saved_;
};

}  // namespace

std::unique_ptr<SdlAudioSound> SdlAudioSound::open(StopRequest stopRequested, std::string& error) {
    QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = SOUND_SAMPLE_RATE_HZ;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = DEVICE_BUFFER_SAMPLES;
    // With no changes allowed SDL converts to whatever the device takes.
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(device, 0);
    const int bufferMs = DEVICE_BUFFER_SAMPLES * 1000 / SOUND_SAMPLE_RATE_HZ + 1;
    return std::unique_ptr<SdlAudioSound>(
        new SdlAudioSound(device, bufferMs, std::move(stopRequested)));
}

SdlAudioSound::~SdlAudioSound() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioSound::play(const Tune& tune) {
    std::vector<std::int16_t> samples = synthesizeTune(tune, SOUND_SAMPLE_RATE_HZ);
    // Queueing fails only when SDL runs out of memory; the tune is then not heard.
    SDL_QueueAudio(device_, samples.data(),
                   static_cast<Uint32>(samples.size() * sizeof(std::int16_t)));
    if (!tune.background) {
        waitUntilSounded();
    }
}

void SdlAudioSound::beep() {
    play(beepTune());
}

std::optional<std::string> SdlAudioSound::finish() {
    waitUntilSounded();
    return std::nullopt;
}

double SdlAudioSound::pendingMs() const {
    return SDL_GetQueuedAudioSize(device_) / BYTES_PER_SAMPLE * 1000.0 / SOUND_SAMPLE_RATE_HZ;
}

void SdlAudioSound::waitUntilSounded() {
    // The queue is empty once its last samples are in the device's buffer, which sounds them
    // one buffer later.
    int tailMs = bufferMs_;
    while (tailMs > 0) {
        if (stopRequested_ && stopRequested_()) {
            SDL_ClearQueuedAudio(device_);
            return;
        }
        SDL_Delay(POLL_MS);
        if (pendingMs() == 0) {
            tailMs -= POLL_MS;
        }
    }
}

}  // namespace platform::desktop

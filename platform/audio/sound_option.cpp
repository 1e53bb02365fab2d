/*
 * Turns the text of the option into a sink, a null pointer or an error sentence, comparing the
 * fixed words first and the file prefix last.
 */
#include "platform/audio/sound_option.h"

#include <utility>

#include "platform/audio/wav_file_sound.h"
#include "platform/silent_sound.h"

namespace platform::audio {
namespace {

constexpr std::string_view WAV_PREFIX = "wav:";

}  // namespace

OpenedSound openSound(std::string_view option, const OpenAudioDevice& openAudioDevice) {
    if (option == "auto") {
        // Without a device the program simply runs silent, as it would on a PC without sound.
        return openAudioDevice ? openAudioDevice() : nullptr;
    }
    if (option == "none") {
        return std::unique_ptr<SoundSink>(std::make_unique<SilentSound>());
    }
    // A bare "wav:" without a file name fails the length test and ends in the unknown sound error
    // below.
    if (option.starts_with(WAV_PREFIX) && option.size() > WAV_PREFIX.size()) {
        std::string error;
        auto sound = WavFileSound::create(std::string(option.substr(WAV_PREFIX.size())), error);
        // A null sound means the file sink could not be made; its error text is passed on
        // unchanged.
        if (!sound) {
            return SoundOptionError{error};
        }
        return std::unique_ptr<SoundSink>(std::move(sound));
    }
    return SoundOptionError{"unknown sound '" + std::string(option) + "' (auto, none or wav:FILE)"};
}

}  // namespace platform::audio

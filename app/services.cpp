/*
 * Builds the objects a run shares from already parsed options and hands them to a front end as one
 * platform. The order is drives, clock and files, instrument, then sound, and the first failure
 * returns its message while what was built so far is released by its owners. Services owns the
 * results; platformWith only joins them with the front end's own screens, keyboard and speaker.
 */
#include "app/services.h"

#include <chrono>
#include <filesystem>
#include <optional>

#include "platform/audio/sound_option.h"
#include "platform/host_files.h"

namespace app {
namespace {

// A clock given as an option stands for the whole run as a FixedClock; without one the SystemClock
// is used.
std::unique_ptr<platform::Clock> clockFor(const LaunchOptions& options) {
    if (options.clock) {
        return std::make_unique<platform::FixedClock>(*options.clock);
    }
    return std::make_unique<platform::SystemClock>();
}

// Why a folder given with --drive cannot be a drive; nothing when it can.
std::optional<std::string> unusableDrive(char letter, const std::string& folder) {
    std::error_code error;
    // The error_code form reports trouble through the status instead of throwing. It follows
    // links, so a link to a folder passes as a folder.
    auto status = std::filesystem::status(folder, error);
    std::string given = "--drive " + std::string(1, letter) + "=" + folder + ": ";
    if (!std::filesystem::exists(status)) {
        return given + "no such folder";
    }
    if (!std::filesystem::is_directory(status)) {
        return given + "not a folder";
    }
    return std::nullopt;
}

// C: is the folder the program was started in unless --drive gives it another.
std::unique_ptr<platform::Files> filesFor(const LaunchOptions& options) {
    platform::DriveMap drives(options.drives.begin(), options.drives.end());
    if (!drives.contains('C')) {
        // If the current folder cannot be found, the path is empty and C: maps to an empty string;
        // no exception is thrown.
        std::error_code ignored;
        drives['C'] = std::filesystem::current_path(ignored).string();
    }
    return std::make_unique<platform::HostFiles>(std::move(drives));
}

}  // namespace

std::vector<std::string> unusableDrives(const LaunchOptions& options) {
    std::vector<std::string> unusable;
    for (const auto& [letter, folder] : options.drives) {
        if (auto why = unusableDrive(letter, folder)) {
            unusable.push_back(std::move(*why));
        }
    }
    return unusable;
}

std::variant<Services, std::string> openServices(
    const LaunchOptions& options, const platform::desktop::DesktopModule* desktop,
    platform::audio::AudioDeviceSound::StopRequest stopSound,
    platform::instrument::PortCalls& portCalls) {
    // Runs before the instrument and the sound are opened, so a mistyped folder touches no device.
    // With A and D both bad, the message is about A, as the drives are walked in letter order.
    if (const auto unusable = unusableDrives(options); !unusable.empty()) {
        return unusable.front();
    }
    Services services{clockFor(options), filesFor(options), {}, nullptr};

    auto instrument =
        platform::instrument::openInstrument(options.instrument, options.seed, portCalls,
                                             std::chrono::microseconds(options.settleMicroseconds));
    if (auto* error = std::get_if<platform::instrument::InstrumentError>(&instrument)) {
        return error->message;
    }
    services.instrument = std::get<platform::instrument::Instrument>(std::move(instrument));

    platform::audio::OpenAudioDevice openAudioDevice;
    if (desktop != nullptr) {
        // `stopSound` is captured by reference and moved out, so this may be called once at most,
        // and only before openServices returns. The text put in `noDevice` is dropped here.
        openAudioDevice = [desktop, &stopSound]() -> std::unique_ptr<platform::SoundSink> {
            std::string noDevice;
            return desktop->openAudioDevice(std::move(stopSound), noDevice);
        };
    }
    auto sound = platform::audio::openSound(options.sound, openAudioDevice);
    if (auto* error = std::get_if<platform::audio::SoundOptionError>(&sound)) {
        return error->message;
    }
    services.sound = std::get<std::unique_ptr<platform::SoundSink>>(std::move(sound));
    return services;
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the analyzer loses the moves into the variant

// Ownership stays with `services`, which must outlive the platform made from it. The pointers are
// dereferenced unchecked, so pass only services that openServices has filled.
platform::Platform platformWith(Services& services, platform::TextScreen& screen,
                                platform::GraphicsScreen& graphics, platform::Keyboard& keyboard,
                                platform::Speaker& speaker) {
    return {screen,
            graphics,
            keyboard,
            speaker,
            *services.clock,
            *services.files,
            *services.instrument.ports,
            *services.instrument.bench};
}

}  // namespace app

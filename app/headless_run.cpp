// The headless front end: keys from a key script, screens into dump files.
#include <iostream>
#include <optional>
#include <variant>

#include "app/front_ends.h"
#include "app/services.h"
#include "app/start_state.h"
#include "menu/main_menu.h"
#include "platform/files.h"
#include "platform/headless/key_script.h"
#include "platform/headless/screen_dump.h"
#include "platform/headless/script_keyboard.h"
#include "platform/host_file_read.h"
#include "platform/platform.h"
#include "platform/silent_sound.h"

namespace app {
namespace {

// No more than a text file of the program may hold: a device such as /dev/zero, or an endless
// pipe, would otherwise be read for ever.
std::optional<std::string> readAtMost(std::istream& in, std::size_t limit) {
    // Read in chunks of 64 KiB, with the size tested after each one, so a refused input has been
    // read at most one chunk past the limit. A text of exactly `limit` bytes is accepted.
    std::string text;
    char chunk[64 * 1024];
    // A short last chunk makes read() fail but still leaves its bytes counted in gcount(); without
    // the second test the end of the text would be lost.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (text.size() > limit) {
            return std::nullopt;
        }
    }
    return text;
}

// Standard input may well be a pipe; a named script is read as every file of the program is.
platform::HostFileRead readKeyScript(const std::string& path) {
    if (path != "-") {
        return platform::readHostFile(path, platform::Files::TEXT_FILE_LIMIT);
    }
    platform::HostFileRead read;
    if (std::optional<std::string> text = readAtMost(std::cin, platform::Files::TEXT_FILE_LIMIT)) {
        read.bytes = std::move(*text);
    } else {
        read.error = platform::FileError::TooLarge;
    }
    return read;
}

}  // namespace

int runHeadless(const LaunchOptions& options, platform::instrument::PortCalls& portCalls) {
    const platform::HostFileRead script = readKeyScript(*options.keysFile);
    if (!script.ok()) {
        std::cerr << "jr4lab: cannot read the key script '" << *options.keysFile << "'"
                  << (script.reason.empty() ? "" : ": " + script.reason) << '\n';
        return EXIT_UNUSABLE_OPTIONS;
    }
    auto parsed = platform::headless::parseKeyScript(script.bytes);
    if (const auto* error = std::get_if<platform::headless::KeyScriptError>(&parsed)) {
        std::cerr << "jr4lab: key script '" << *options.keysFile << "', " << error->message << '\n';
        return EXIT_UNUSABLE_OPTIONS;
    }

    // Never aloud: only a WAV file or silence make sense here.
    auto opened = openServices(options, nullptr, {}, portCalls);
    if (const auto* error = std::get_if<std::string>(&opened)) {
        std::cerr << "jr4lab: " << *error << '\n';
        return EXIT_UNUSABLE_OPTIONS;
    }
    Services& services = std::get<Services>(opened);

    platform::TextScreen screen;
    platform::GraphicsScreen graphics(screen);
    std::optional<platform::headless::DumpWriter> dumps;
    if (options.dumpDir) {
        dumps.emplace(*options.dumpDir);
    }
    auto dump = [&] {
        std::string error;
        if (dumps && !dumps->write(screen, error, &graphics)) {
            std::cerr << "jr4lab: " << error << '\n';
        }
    };
    platform::headless::ScriptKeyboard keyboard(
        std::get<std::vector<platform::headless::ScriptItem>>(std::move(parsed)), dump);
    platform::SilentSound silence;
    platform::SoundSink& sound = services.sound ? *services.sound : silence;
    platform::Speaker speaker(sound);
    platform::Platform platform = platformWith(services, screen, graphics, keyboard, speaker);

    int status = EXIT_QUIT;
    try {
        menu::runMainMenuFrom(platform, startStateFor(options));
    } catch (const platform::headless::KeyScriptEnded&) {
        status = EXIT_KEYS_RAN_OUT;
    }
    dump();
    if (auto failure = sound.finish()) {
        std::cerr << "jr4lab: " << *failure << '\n';
    }
    return status;
}

}  // namespace app

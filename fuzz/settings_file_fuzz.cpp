// The bytes are the settings file, read as the start reads it: the file, its lines into the
// launch options, the start values into the program state and --print-config's text. Every
// refusal is a message naming the file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "app/launch_options.h"
#include "app/settings_file.h"
#include "app/start_state.h"
#include "support/input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path =
        fuzzing::inputFile(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string named = "jr4lab: " + path + ":";
    const auto file = app::readSettingsFile(path);
    const auto* settings = std::get_if<std::optional<app::SettingsText>>(&file);
    if (settings == nullptr || !settings->has_value()) {
        __builtin_trap();  // a regular file within the bound is always read
    }
    const auto launched = app::parseLaunch({}, *settings);
    if (const auto* error = std::get_if<app::LaunchError>(&launched)) {
        if (!error->message.starts_with(named) || error->message.size() == named.size()) {
            __builtin_trap();
        }
        return 0;
    }
    const app::Launch& launch = std::get<app::Launch>(launched);
    app::startStateFor(launch.options);
    if (!app::configText(launch, path, true).starts_with("# settings file: " + path + "\n")) {
        __builtin_trap();
    }
    return 0;
}

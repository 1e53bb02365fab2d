/*
 * Locates and fetches the settings file as raw text, without parsing it, and prints the settings
 * in effect by walking the table in settings.cpp. The origins recorded in Launch are matched to
 * the shown values by name.
 */
#include "app/settings_file.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/settings.h"

namespace app {
namespace {

constexpr std::size_t VALUE_COLUMN = 40;

std::string fromVariable(const char* name, std::string_view below) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset, so an empty XDG_CONFIG_HOME falls through
    // to HOME.
    return value != nullptr && *value != '\0' ? std::string(value) + std::string(below) : "";
}

}  // namespace

std::optional<std::string> settingsFilePath() {
    std::string path = fromVariable("XDG_CONFIG_HOME", "/jr4lab/jr4lab.conf");
    if (path.empty()) {
        path = fromVariable("HOME", "/.config/jr4lab/jr4lab.conf");
    }
    return path.empty() ? std::nullopt : std::optional(path);
}

std::variant<std::optional<SettingsText>, LaunchError> readSettingsFile(
    const std::optional<std::string>& path) {
    std::error_code error;
    if (!path || !std::filesystem::exists(*path, error)) {
        // An empty optional means there is nothing to read, which is a normal start and not the
        // error alternative.
        return std::optional<SettingsText>{};
    }
    std::ifstream file(*path, std::ios::binary);
    std::ostringstream text;
    if (!file || !(text << file.rdbuf()) || std::filesystem::is_directory(*path, error)) {
        return LaunchError{"jr4lab: " + *path + ": the settings file cannot be read"};
    }
    return std::optional<SettingsText>{SettingsText{*path, text.str()}};
}

std::string configText(const Launch& launch, const std::optional<std::string>& path,
                       bool fileRead) {
    std::string text =
        "# settings file: " + path.value_or("none (neither XDG_CONFIG_HOME nor HOME)") +
        (fileRead ? "" : " (not there)") + "\n";
    for (const Setting& setting : allSettings()) {
        if (setting.place != SettingPlace::Everywhere) {
            continue;
        }
        std::vector<ShownValue> values = setting.shown(launch.options);
        if (values.empty()) {
            text += "# " + std::string(setting.key) + " is not set\n";
        }
        for (const ShownValue& value : values) {
            std::string line = std::string(setting.key) + " = " + value.text;
            // Pads to a common column but always leaves a blank before the '#': a line of 8
            // characters grows to 40, one of 45 to 46.
            line.resize(std::max(line.size() + 1, VALUE_COLUMN), ' ');
            // A value with no recorded origin was set by neither file nor option, so it is the
            // default.
            auto origin = launch.origins.find(value.originName);
            text +=
                line + "# " + (origin == launch.origins.end() ? "default" : origin->second) + "\n";
        }
    }
    return text;
}

}  // namespace app

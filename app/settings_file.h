// The settings file that a lab PC keeps the same answers in, day after day, and --print-config,
// which shows the settings in effect and where each came from.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "app/launch_options.h"

namespace app {

// $XDG_CONFIG_HOME/jr4lab/jr4lab.conf, else ~/.config/jr4lab/jr4lab.conf; nothing when neither
// variable is set.
std::optional<std::string> settingsFilePath();

// The file's text; nothing when there is no file there. A file that exists but cannot be read
// is an error: its settings would silently be missing.
std::variant<std::optional<SettingsText>, LaunchError> readSettingsFile(
    const std::optional<std::string>& path);

// The settings of the file alone, as a command that reads them takes them (the probe, the
// advisor); the file's own error when it cannot be read or used.
std::variant<Launch, LaunchError> settingsOfTheFile();

// One "key = value" line for each setting of the file that is in effect, each followed by
// where it came from, and a comment line for each one that is not set.
std::string configText(const Launch& launch, const std::optional<std::string>& path, bool fileRead);

}  // namespace app

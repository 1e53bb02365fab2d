// Every launch option and setting in one table: a row says how its value is read and shown.
// The settings file's keys are the rows that may be set there, and each key is its option
// without the dashes, so that adding a setting is adding one row.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/launch_options.h"

namespace app {

enum class SettingPlace {
    CommandLine,  // an option only: it says what this one run does
    Everywhere,   // also a key of the settings file
};

// One value in effect: the text it would have in the settings file, and the name its origin
// is kept under ("seed"; "drive C" for each drive).
struct ShownValue {
    std::string originName;
    std::string text;
};

struct Setting {
    std::string_view key;  // the option is "--" + key
    SettingPlace place;
    bool takesValue;
    // Stores the value (empty for an option without one), or says why it cannot be used.
    std::optional<std::string> (*store)(std::string_view value, LaunchOptions& options);
    // The values in effect; none while it is not set. Only for the settings of the file.
    std::vector<ShownValue> (*shown)(const LaunchOptions& options);
};

std::span<const Setting> allSettings();
const Setting* settingNamed(std::string_view key);
// The name the origin of this value of the setting is kept under.
std::string originName(const Setting& setting, std::string_view value);

}  // namespace app

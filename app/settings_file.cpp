/*
 * Finds and reads the settings file, and prints the settings in effect with their origins. The
 * path comes from the environment, the text from a bounded read, and parseLaunch turns the text
 * into a launch. Absence is kept apart from failure all the way: an empty optional means that the
 * defaults apply, and a LaunchError means that the start must be refused.
 */
#include "app/settings_file.h"

#include <cstdlib>
#include <filesystem>

#include "app/settings.h"
#include "platform/host_file_read.h"

namespace app {
namespace {

// The width that a "key = value" part is padded to, so that the origins line up.
constexpr std::size_t VALUE_COLUMN = 40;

// A dozen lines make a settings file; anything near this bound is not one.
constexpr std::size_t SETTINGS_FILE_LIMIT = 64 * 1024;

// Only a file that is truly not there means the defaults: behind a dangling link (a share not
// mounted), or in a folder that cannot be listed, the lab's settings would silently be left out.
std::optional<std::string> whyNotAbsent(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    // Climbs from the file towards the root until something exists. If /home/lab/.config is a
    // dangling link, the two levels below it are not found, and the link itself is then caught and
    // named. symlink_status sees the link, while exists follows it to the target.
    for (fs::path at = path; at.has_relative_path(); at = at.parent_path()) {
        const fs::file_type type = fs::symlink_status(at, error).type();
        if (type == fs::file_type::symlink && !fs::exists(at, error)) {
            return (at == path ? "" : at.string() + " is ") + "a symbolic link to a missing target";
        }
        if (type != fs::file_type::not_found) {
            break;
        }
    }
    const fs::path folder = path.parent_path();
    // Opened only for its error code. A folder that is missing as well still counts as plain
    // absence; another failure, such as denied permission, leaves it unknown whether the file is
    // there.
    const fs::directory_iterator listed(folder, error);
    if (!error || error == std::errc::no_such_file_or_directory) {
        return std::nullopt;
    }
    return "its folder " + folder.string() + " cannot be listed: " + error.message();
}

// A variable that is set but empty counts as unset; otherwise the path would start at the root
// folder.
std::string fromVariable(const char* name, std::string_view below) {
    const char* value = std::getenv(name);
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
    if (!path) {
        return std::optional<SettingsText>{};
    }
    platform::HostFileRead read = platform::readHostFile(*path, SETTINGS_FILE_LIMIT);
    if (read.ok()) {
        return std::optional<SettingsText>{SettingsText{*path, std::move(read.bytes)}};
    }
    // NotFound alone does not prove absence, so it gets the second look; other errors keep the
    // reason given by the read.
    if (read.error == platform::FileError::NotFound) {
        const std::optional<std::string> notAbsent = whyNotAbsent(*path);
        if (!notAbsent) {
            return std::optional<SettingsText>{};
        }
        read.reason = *notAbsent;
    }
    return LaunchError{"jr4lab: " + *path + ": the settings file cannot be read: " + read.reason};
}

std::variant<Launch, LaunchError> settingsOfTheFile() {
    auto file = readSettingsFile(settingsFilePath());
    if (const auto* error = std::get_if<LaunchError>(&file)) {
        return *error;
    }
    // Parsed with no arguments, so nothing from the command line can mix in.
    return parseLaunch({}, std::get<std::optional<SettingsText>>(file));
}

std::string configText(const Launch& launch, const std::optional<std::string>& path,
                       bool fileRead) {
    std::string text =
        "# settings file: " + path.value_or("none (neither XDG_CONFIG_HOME nor HOME)") +
        (fileRead ? "" : " (not there)") + "\n";
    for (const Setting& setting : allSettings()) {
        // Must come before the call below, since the rows skipped here have a null `shown`.
        if (setting.place != SettingPlace::Everywhere) {
            continue;
        }
        std::vector<ShownValue> values = setting.shown(launch.options);
        if (values.empty()) {
            text += "# " + std::string(setting.key) + " is not set\n";
        }
        for (const ShownValue& value : values) {
            std::string line = std::string(setting.key) + " = " + value.text;
            // "seed = 7" has 8 characters and is padded to 40. A line of 60 becomes 61, so at
            // least one space stands before the '#'.
            line.resize(std::max(line.size() + 1, VALUE_COLUMN), ' ');
            // A name without an entry is shown as "default", as for a drive C that shownDrives
            // filled in itself.
            auto origin = launch.origins.find(value.originName);
            text +=
                line + "# " + (origin == launch.origins.end() ? "default" : origin->second) + "\n";
        }
    }
    return text;
}

}  // namespace app

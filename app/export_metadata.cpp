#include "app/export_metadata.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <optional>

#include "app/command_text.h"
#include "platform/cp866.h"
#include "platform/host_file_read.h"

namespace app {
namespace {

// The options that fill the MagIC metadata, also the keys of a --meta file.
constexpr std::array METADATA_KEYS = {
    "location", "location-type", "site",           "lat",           "lon",      "age",
    "age-unit", "lithology",     "geologic-class", "geologic-type", "citation",
};

// A --meta file holds a few lines of names and numbers.
constexpr std::size_t META_FILE_LIMIT = 64 * 1024;

std::optional<double> numberIn(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && at == end ? std::optional(value) : std::nullopt;
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    const auto last = text.find_last_not_of(" \t\r");
    return first == std::string_view::npos ? std::string()
                                           : std::string(text.substr(first, last - first + 1));
}

// A metadata value and where it was given, for messages: "--lat", or "ural.meta:4: lat".
struct MetadataValue {
    std::string text;
    std::string origin;
};
using MetadataValues = std::map<std::string, MetadataValue, std::less<>>;

// Every table is tab-separated text with a row a line: a value holding a tab or a line end
// would shift every column after it, another control character is no text for the archive.
std::optional<std::string> controlCharacterProblem(const MetadataValue& value) {
    const auto control = std::find_if(value.text.begin(), value.text.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
    if (control == value.text.end()) {
        return std::nullopt;
    }
    return value.origin + " holds the control character " +
           escapedControls(std::string(1, *control)) + ", which no table cell can hold";
}

// "key = value" lines of a --meta file, "#" comments; the options given override them.
std::variant<MetadataValues, std::string> metadataValues(const ParsedArguments& options) {
    MetadataValues values;
    if (const auto meta = options.value("--meta")) {
        const platform::HostFileRead read = platform::readHostFile(*meta, META_FILE_LIMIT);
        if (!read.ok()) {
            return *meta + ": cannot be read: " + read.reason;
        }
        // Lines end at LF, a CR before it trimmed; a lone CR is a control character of the value.
        std::string_view rest = read.bytes;
        for (int number = 1; !rest.empty(); ++number) {
            const std::size_t end = rest.find('\n');
            const std::string text = trimmed(rest.substr(0, end));
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
            if (text.empty() || text[0] == '#') {
                continue;
            }
            const std::string where = *meta + ":" + std::to_string(number) + ": ";
            const auto equals = text.find('=');
            const std::string key =
                equals == std::string::npos ? text : trimmed(text.substr(0, equals));
            if (equals == std::string::npos ||
                std::find(METADATA_KEYS.begin(), METADATA_KEYS.end(), key) == METADATA_KEYS.end()) {
                return where + "not a key = value line of the metadata";
            }
            values[key] = {trimmed(text.substr(equals + 1)), where + key};
        }
    }
    for (const char* key : METADATA_KEYS) {
        if (const auto value = options.value("--" + std::string(key))) {
            values[key] = {*value, "--" + std::string(key)};
        }
    }
    for (const auto& [key, value] : values) {
        if (auto problem = controlCharacterProblem(value)) {
            return *problem;
        }
    }
    return values;
}

}  // namespace

std::variant<exchange::MagicMetadata, std::string> metadataOf(const ParsedArguments& options) {
    auto read = metadataValues(options);
    if (const auto* error = std::get_if<std::string>(&read)) {
        return *error;
    }
    auto& values = std::get<0>(read);
    const auto text = [&](const char* key) {
        const auto found = values.find(key);
        return found == values.end() ? std::string() : found->second.text;
    };
    exchange::MagicMetadata m;
    m.location = text("location");
    m.locationType = text("location-type");
    m.lithology = text("lithology");
    m.geologicClass = text("geologic-class");
    m.geologicType = text("geologic-type");
    m.ageUnit = text("age-unit");
    if (values.contains("citation")) {
        m.citation = text("citation");
    }
    if (const auto site = values.find("site"); site != values.end()) {
        const auto cp866 = platform::utf8ToCp866(site->second.text);
        if (!cp866 || cp866->empty()) {
            return site->second.origin + " must name a site in code page 866 letters";
        }
        m.site = *cp866;
    }
    for (auto [key, field] :
         {std::pair{"lat", &m.latDeg}, std::pair{"lon", &m.lonDeg}, std::pair{"age", &m.age}}) {
        if (const auto given = values.find(key); given != values.end()) {
            *field = numberIn(given->second.text);
            if (!*field) {
                return given->second.origin + " must be a number";
            }
        }
    }
    return m;
}

}  // namespace app

/*
 * Builds a JSON object as text, each member being appended to members_ as soon as it is given. The
 * typed methods turn their value into JSON and pass it to member(), which adds the comma and the
 * key. Nested objects are copied in as finished text, so later changes to them do not show. Keys
 * are not checked for duplicates.
 */
#include "app/json_object.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "shell/number_text.h"

namespace app {

std::string jsonString(std::string_view utf8) {
    std::string json = "\"";
    for (char c : utf8) {
        // A plain char may be signed: the bytes of a Cyrillic letter would then be negative and be
        // taken for control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20) {
            std::array<char, 8> escape{};
            std::snprintf(escape.data(), escape.size(), "\\u%04x", byte);
            json += escape.data();
        } else {
            json += c;
        }
    }
    return json + '"';
}

JsonObject& JsonObject::member(std::string_view key, std::string_view json) {
    if (!members_.empty()) {
        members_ += ',';
    }
    // `json` goes in unescaped, so it must already be valid JSON.
    members_ += jsonString(key) + ':' + std::string(json);
    return *this;
}

JsonObject& JsonObject::text(std::string_view key, std::string_view value) {
    return member(key, jsonString(value));
}

JsonObject& JsonObject::textOrNull(std::string_view key, const std::optional<std::string>& value) {
    return member(key, value ? jsonString(*value) : "null");
}

JsonObject& JsonObject::boolean(std::string_view key, bool value) {
    return member(key, value ? "true" : "false");
}

JsonObject& JsonObject::number(std::string_view key, double value) {
    // The optional selects the other overload; a bare double would call this one again without
    // end.
    return number(key, std::optional(value));
}

JsonObject& JsonObject::number(std::string_view key, std::optional<double> value) {
    // JSON has no way to write NaN or infinity.
    return member(key, value && std::isfinite(*value) ? shell::exactNumberText(*value) : "null");
}

JsonObject& JsonObject::integer(std::string_view key, long long value) {
    return member(key, std::to_string(value));
}

JsonObject& JsonObject::integers(std::string_view key, std::span<const long long> values) {
    std::string json = "[";
    for (const long long value : values) {
        // Longer than "[" means an element came before: 3 and 5 give "[3", then "[3,5". No values
        // give "[]".
        json += (json.size() > 1 ? "," : "") + std::to_string(value);
    }
    return member(key, json + "]");
}

JsonObject& JsonObject::texts(std::string_view key, std::span<const std::string> values) {
    std::string json = "[";
    for (const std::string& value : values) {
        json += (json.size() > 1 ? "," : "") + jsonString(value);
    }
    return member(key, json + "]");
}

JsonObject& JsonObject::object(std::string_view key, const JsonObject& value) {
    return member(key, value.str());
}

JsonObject& JsonObject::object(std::string_view key, const std::optional<JsonObject>& value) {
    return value ? object(key, *value) : member(key, "null");
}

JsonObject& JsonObject::objects(std::string_view key, std::span<const JsonObject> values) {
    std::string json = "[";
    for (const JsonObject& value : values) {
        json += (json.size() > 1 ? "," : "") + value.str();
    }
    return member(key, json + "]");
}

}  // namespace app

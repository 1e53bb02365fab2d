// One JSON object written member by member, for the commands' --json output: texts in UTF-8
// with their escapes, numbers in full double precision, null where a number is undefined.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace app {

class JsonObject {
  public:
    JsonObject& text(std::string_view key, std::string_view value);
    // null for nothing.
    JsonObject& textOrNull(std::string_view key, const std::optional<std::string>& value);
    JsonObject& boolean(std::string_view key, bool value);
    JsonObject& number(std::string_view key, double value);
    // null for nothing or a value that is not finite.
    JsonObject& number(std::string_view key, std::optional<double> value);
    JsonObject& integer(std::string_view key, long long value);
    JsonObject& integers(std::string_view key, std::span<const long long> values);
    JsonObject& texts(std::string_view key, std::span<const std::string> values);
    JsonObject& object(std::string_view key, const JsonObject& value);
    // null for nothing.
    JsonObject& object(std::string_view key, const std::optional<JsonObject>& value);
    JsonObject& objects(std::string_view key, std::span<const JsonObject> values);

    std::string str() const { return "{" + members_ + "}"; }

  private:
    JsonObject& member(std::string_view key, std::string_view json);
    std::string members_;
};

std::string jsonString(std::string_view utf8);

}  // namespace app

// The arguments of a command: names without dashes before them, options with a value
// ("--from T300") and flags ("--json"), each given at most once.
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/commands.h"

namespace app {

struct ParsedArguments {
    std::vector<std::string> names;
    std::map<std::string, std::string, std::less<>> values;
    std::set<std::string, std::less<>> flags;

    std::optional<std::string> value(std::string_view option) const;
    bool has(std::string_view flag) const { return flags.contains(flag); }
};

// A line for the user (without the command's name) when a name is empty (it names no file),
// or an option is unknown, lacks its value or is repeated.
std::variant<ParsedArguments, std::string> parseArguments(
    CommandArguments arguments, std::initializer_list<std::string_view> valueOptions,
    std::initializer_list<std::string_view> flagOptions);

}  // namespace app

/*
 * Sorts the words of a command line into names, options with a value and flags, or returns a
 * message about the first word that does not fit. The caller lists the options it accepts, dashes
 * included.
 */
#include "app/command_arguments.h"

#include <algorithm>

namespace app {

std::optional<std::string> ParsedArguments::value(std::string_view option) const {
    const auto found = values.find(option);
    if (found == values.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::variant<ParsedArguments, std::string> parseArguments(
    CommandArguments arguments, std::initializer_list<std::string_view> valueOptions,
    std::initializer_list<std::string_view> flagOptions) {
    const auto among = [](std::initializer_list<std::string_view> list, std::string_view name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    ParsedArguments parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string argument(arguments[i]);
        if (argument.empty()) {
            return std::string("an empty name names no file");
        }
        // A word with a single dash, such as "-j", counts as a name.
        if (!argument.starts_with("--")) {
            parsed.names.push_back(argument);
        } else if (among(valueOptions, argument)) {
            if (i + 1 == arguments.size()) {
                return argument + " needs a value";
            }
            // Taking the value moves `i` past it, so the loop does not read it as a name. Its look
            // is not checked: "--coords --json" gives --coords the value "--json". On a repeat
            // emplace inserts nothing, which reveals the duplicate.
            if (!parsed.values.emplace(argument, arguments[++i]).second) {
                return argument + " is given twice";
            }
        } else if (among(flagOptions, argument)) {
            if (!parsed.flags.insert(argument).second) {
                return argument + " is given twice";
            }
        } else {
            return "unknown option " + argument;
        }
    }
    return parsed;
}

}  // namespace app

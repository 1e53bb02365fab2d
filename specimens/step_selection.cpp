/*
 * Translates step names into line indices and back, and builds the list of lines a fit uses. The
 * name lookup is the base of the rest: naming a line tests its label by looking it up again, and a
 * selection resolves both ends and the exclusions through it. The staleness check repeats the
 * selection from the names kept with a fit and compares the outcome with the fit's count. Nothing
 * is cached, so the answers follow the specimen's present lines.
 */
#include "specimens/step_selection.h"

#include <algorithm>
#include <charconv>

#include "platform/dos_names.h"

namespace specimens {
namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    // A character other than a blank is known to exist here, so the search from the end cannot
    // fail.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::optional<std::size_t> lineNumbered(const Specimen& specimen, std::string_view digits) {
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole text must be digits: "#3x" stops early and "#" alone is an error. Refusing 0 keeps
    // the subtraction below from wrapping.
    if (error != std::errc{} || end != digits.data() + digits.size() || number < 1 ||
        number > specimen.lines.size()) {
        return std::nullopt;
    }
    return number - 1;
}

}  // namespace

std::optional<std::size_t> findStep(const Specimen& specimen, std::string_view step) {
    const std::string_view wanted = trimmed(step);
    if (wanted.empty()) {
        return std::nullopt;
    }
    if (wanted.front() == '#') {
        return lineNumbered(specimen, wanted.substr(1));
    }
    // Testing before decrementing lets the unsigned index run down to 0 and stop. With lines T100,
    // T200, T100 the search for "t100" gives index 2.
    for (std::size_t i = specimen.lines.size(); i-- > 0;) {
        if (platform::sameIgnoringCase(trimmed(specimen.lines[i].stepLabel), wanted)) {
            return i;
        }
    }
    return std::nullopt;
}

std::string stepName(const Specimen& specimen, std::size_t index) {
    const std::string_view label = trimmed(specimen.lines[index].stepLabel);
    // A label that starts with '#' would be read back as a line number, so it cannot serve as a
    // name. For lines T100, T200, T100, index 0 is named "#1" because T100 leads to index 2.
    if (!label.empty() && label.front() != '#' && findStep(specimen, label) == index) {
        return std::string(label);
    }
    return "#" + std::to_string(index + 1);
}

StepSelection selectSteps(const Specimen& specimen, std::string_view first, std::string_view last,
                          std::span<const std::string> excluded) {
    const auto from = findStep(specimen, first);
    if (!from) {
        return {{}, std::string(first)};
    }
    const auto to = findStep(specimen, last);
    // Equal ends are allowed and select a single line.
    if (!to || *to < *from) {
        return {{}, std::string(last)};
    }
    std::vector<std::size_t> left;
    for (const std::string& step : excluded) {
        const auto index = findStep(specimen, step);
        // An exclusion equal to either end is accepted. Naming the same line twice does no harm,
        // as the list is only searched for membership.
        if (!index || *index < *from || *index > *to) {
            return {{}, step};
        }
        left.push_back(*index);
    }
    StepSelection selection;
    for (std::size_t i = *from; i <= *to; ++i) {
        if (std::find(left.begin(), left.end(), i) == left.end()) {
            selection.lines.push_back(i);
        }
    }
    return selection;
}

bool isStale(const Interpretation& interpretation, const Specimen& specimen) {
    const StepSelection selection = selectSteps(
        specimen, interpretation.firstStep, interpretation.lastStep, interpretation.excludedSteps);
    // A fit from T100 to T400 without T200, on four consecutive lines, has n = 3; a line inserted
    // between them makes the selection 4 and the fit stale.
    return !selection.ok() || static_cast<int>(selection.lines.size()) != interpretation.n;
}

}  // namespace specimens

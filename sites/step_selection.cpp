/*
 * Resolves step names to line indices and back, and cuts a range out of a specimen with some steps
 * left out. An index of labels is built once; ranges and names both go through its look-up, so
 * they agree on which line a name means. The free functions build a fresh index at each call, so a
 * loop over many steps should hold one index instead. Staleness of a kept fit is judged by
 * repeating its selection and comparing the count.
 */
#include "sites/step_selection.h"

#include <algorithm>
#include <charconv>

#include "platform/dos_names.h"

namespace sites {
namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    // With "  T20 " the first character kept is 2 and the last is 4, so three are taken.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::optional<std::size_t> lineNumbered(const specimens::Specimen& specimen,
                                        std::string_view digits) {
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole text must be digits within range: "3" gives index 2, while "", "0", "3a" and a
    // number past the last line give nothing.
    if (error != std::errc{} || end != digits.data() + digits.size() || number < 1 ||
        number > specimen.lines.size()) {
        return std::nullopt;
    }
    return number - 1;
}

}  // namespace

StepIndex::StepIndex(const specimens::Specimen& specimen) : specimen_(specimen) {
    lastLineOfLabel_.reserve(specimen.lines.size());
    for (std::size_t i = 0; i < specimen.lines.size(); ++i) {
        const std::string_view label = trimmed(specimen.lines[i].stepLabel);
        if (!label.empty()) {
            // Later lines overwrite earlier ones: with labels 20, 40, 40 the label 40 leads to
            // index 2.
            lastLineOfLabel_[platform::upperAscii(label)] = i;
        }
    }
}

std::optional<std::size_t> StepIndex::find(std::string_view step) const {
    const std::string_view wanted = trimmed(step);
    if (wanted.empty()) {
        return std::nullopt;
    }
    // Tested before the labels, so a label that itself begins with "#" cannot be reached by its
    // text.
    if (wanted.front() == '#') {
        return lineNumbered(specimen_, wanted.substr(1));
    }
    const auto found = lastLineOfLabel_.find(platform::upperAscii(wanted));
    if (found == lastLineOfLabel_.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::string StepIndex::name(std::size_t index) const {
    const std::string_view label = trimmed(specimen_.lines[index].stepLabel);
    // A tab (which earlier versions let into labels) has no place in the interpretation file.
    const bool control = std::any_of(label.begin(), label.end(),
                                     [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    // With labels 20, 40, 40, index 2 is named "40" but index 1 becomes "#2", since "40" leads
    // elsewhere.
    if (!label.empty() && label.front() != '#' && !control && find(label) == index) {
        return std::string(label);
    }
    return "#" + std::to_string(index + 1);
}

StepSelection StepIndex::select(std::string_view first, std::string_view last,
                                std::span<const std::string> excluded) const {
    const auto from = find(first);
    if (!from) {
        return {{}, std::string(first)};
    }
    const auto to = find(last);
    if (!to || *to < *from) {
        return {{}, std::string(last)};
    }
    std::vector<bool> left(*to - *from + 1, false);
    for (const std::string& step : excluded) {
        const auto index = find(step);
        if (!index || *index < *from || *index > *to) {
            return {{}, step};
        }
        left[*index - *from] = true;
    }
    StepSelection selection;
    for (std::size_t i = *from; i <= *to; ++i) {
        if (!left[i - *from]) {
            selection.lines.push_back(i);
        }
    }
    return selection;
}

std::optional<std::size_t> findStep(const specimens::Specimen& specimen, std::string_view step) {
    return StepIndex(specimen).find(step);
}

std::string stepName(const specimens::Specimen& specimen, std::size_t index) {
    return StepIndex(specimen).name(index);
}

StepSelection selectSteps(const specimens::Specimen& specimen, std::string_view first,
                          std::string_view last, std::span<const std::string> excluded) {
    return StepIndex(specimen).select(first, last, excluded);
}

bool isStale(const Interpretation& interpretation, const specimens::Specimen& specimen) {
    const StepSelection selection = selectSteps(
        specimen, interpretation.firstStep, interpretation.lastStep, interpretation.excludedSteps);
    // An insertion inside the range makes 6 lines of a fit on 5, which is stale; changed readings
    // with the same count are not noticed here.
    return !selection.ok() || static_cast<int>(selection.lines.size()) != interpretation.n;
}

}  // namespace sites

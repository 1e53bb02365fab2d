// The steps a fit is made on: named by a label or by "#N" (line N), a range in file order
// from the first to the last, some left out.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "sites/interpretation.h"
#include "specimens/specimen.h"

namespace sites {

struct StepSelection {
    std::vector<std::size_t> lines;          // indices in file order
    std::optional<std::string> missingStep;  // the first step that names no line, or is out
                                             // of order
    bool ok() const { return !missingStep; }
};

// The lines of a specimen found by the steps that name them, each label looked up at once, so
// that naming every step of a long series costs no more than reading it. The specimen must
// outlive the index and keep its lines.
class StepIndex {
  public:
    explicit StepIndex(const specimens::Specimen& specimen);

    // The index (from 0) of the line a step names: "#N" is line N, a label (letter case and
    // blanks around it ignored) its last line. Nothing when no line answers.
    std::optional<std::size_t> find(std::string_view step) const;
    // The name that finds that line again: its label when the label leads back to it, "#N"
    // otherwise (an earlier line of a repeated label, a line without a label, a label holding
    // a control character).
    std::string name(std::size_t index) const;
    // The lines from `first` to `last`, both included, without the excluded ones. Refused
    // (with the step that failed) when a step names no line or the last comes before the
    // first; an excluded step outside the range is refused too.
    StepSelection select(std::string_view first, std::string_view last,
                         std::span<const std::string> excluded) const;

  private:
    const specimens::Specimen& specimen_;
    std::unordered_map<std::string, std::size_t> lastLineOfLabel_;  // labels in upper case
};

// StepIndex's answers for one look-up.
std::optional<std::size_t> findStep(const specimens::Specimen& specimen, std::string_view step);
std::string stepName(const specimens::Specimen& specimen, std::size_t index);
StepSelection selectSteps(const specimens::Specimen& specimen, std::string_view first,
                          std::string_view last, std::span<const std::string> excluded);

// A kept fit is stale when its steps are no longer all in the specimen: a step names no line
// or the range now holds another number of steps than the fit used.
bool isStale(const Interpretation& interpretation, const specimens::Specimen& specimen);

}  // namespace sites

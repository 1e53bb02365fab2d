/*
 * Gathers the directions of kept line fits for the fold and reversal tests, words the refusal of a
 * test, and reads the options of its Monte Carlo runs. Both gatherers go through forEachLine,
 * which drops planes and stale fits with a note and hands each remaining direction, with its
 * specimen's header, to a callback. The fold gatherer adds the bedding from that header; the
 * reversal gatherer keeps the direction alone. Lines and notes come back together, so a caller can
 * tell what was left out.
 */
#include "app/field_test_lines.h"

#include <charconv>
#include <functional>

#include "app/command_text.h"
#include "platform/cp866.h"
#include "sites/kept_fit.h"

namespace app {
namespace {

// Small enough for the cast to int in monteCarloOptions to lose nothing.
constexpr long long MOST_RUNS = 1'000'000;

using UseLine = std::function<void(const analysis::Direction& direction,
                                   const specimens::SpecimenHeader& header)>;

KeptFitNotes forEachLine(const SourcesOfCommand& sources, std::string_view component,
                         specimens::CoordinateSystem coordinates, const UseLine& use) {
    const std::string componentText = platform::cp866ToUtf8(component);
    return forEachKeptFit(
        sources, component,
        [&](const specimens::Specimen& specimen, const sites::Interpretation& record,
            const std::string& name, KeptFitNotes& said) {
            // Checked before keptFitAt, so no plane is fitted again only to be dropped.
            if (record.kind == analysis::FitKind::Plane) {
                said.notes.push_back(name + ": its " + componentText +
                                     " fit is a plane, the tests take lines; left out");
                return;
            }
            // The direction comes from the specimen's present steps in the coordinates asked for,
            // not from the stored record.
            const sites::KeptFit kept = sites::keptFitAt(record, specimen, coordinates);
            if (kept.stale) {
                said.notes.push_back(name + ": stale, the steps of its " + componentText +
                                     " fit have changed; left out");
                return;
            }
            use({kept.interpretation.dec, kept.interpretation.inc}, specimen.header);
        });
}

// The whole text must be the number: "12x" stops before the end and is refused, as are an empty
// text, a leading space or plus, and a value too large for Number. An unsigned Number refuses a
// minus too.
template <class Number>
std::optional<Number> wholeNumber(const std::string& text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || at != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

// Geographic coordinates are fixed here, as the bedding travels beside each direction. A strike of
// 40 is handed on as a dip direction of 130.
FieldTestLines<analysis::BeddedDirection> foldTestLines(const SourcesOfCommand& sources,
                                                        std::string_view component) {
    FieldTestLines<analysis::BeddedDirection> gathered;
    gathered.said = forEachLine(
        sources, component, specimens::CoordinateSystem::Geographic,
        [&](const analysis::Direction& direction, const specimens::SpecimenHeader& header) {
            // The file's s is the strike, 90 degrees before the dip
            // direction.
            gathered.lines.push_back(
                {direction, static_cast<double>(header.s) + 90, static_cast<double>(header.d)});
        });
    return gathered;
}

FieldTestLines<analysis::Direction> reversalTestLines(const SourcesOfCommand& sources,
                                                      std::string_view component,
                                                      specimens::CoordinateSystem coordinates) {
    FieldTestLines<analysis::Direction> gathered;
    gathered.said = forEachLine(
        sources, component, coordinates,
        [&](const analysis::Direction& direction, const specimens::SpecimenHeader& /*header*/) {
            gathered.lines.push_back(direction);
        });
    return gathered;
}

std::string fieldTestRefusal(std::string_view test, analysis::Refusal refusal, std::size_t lines,
                             const analysis::Polarities* polarities) {
    const std::string head = "no " + std::string(test) + " test of " + counted(lines, "line");
    if (refusal == analysis::Refusal::TooFewSteps) {
        return head + ": it needs 3 at least";
    }
    // With 4 normal and 1 reversed lines the text ends ", 4 normal and 1 reversed: each polarity
    // needs 2 at least". Without polarities the general refusal text below serves.
    if (refusal == analysis::Refusal::OnePolarity && polarities) {
        return head + ", " + std::to_string(polarities->normal.size()) + " normal and " +
               std::to_string(polarities->reverse.size()) +
               " reversed: each polarity needs 2 at least";
    }
    return head + ": " + std::string(analysis::refusalText(refusal));
}

std::optional<MonteCarloOptions> monteCarloOptions(const ParsedArguments& options,
                                                   int defaultRuns) {
    MonteCarloOptions chosen{defaultRuns, 1};
    if (const auto runs = options.value("--runs")) {
        // Read as long long, so that a number just past the range of int is still parsed and then
        // refused by the limit.
        const auto value = wholeNumber<long long>(*runs);
        if (!value || *value < 1 || *value > MOST_RUNS) {
            return std::nullopt;
        }
        chosen.runs = static_cast<int>(*value);
    }
    if (const auto seed = options.value("--seed")) {
        const auto value = wholeNumber<std::uint64_t>(*seed);
        if (!value) {
            return std::nullopt;
        }
        chosen.seed = *value;
    }
    return chosen;
}

}  // namespace app

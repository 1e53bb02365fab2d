// What the field tests (test fold, test reversal, plot fold) read: the kept line fits of the
// command's specimens, and the options that make their Monte Carlo runs repeat.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/fold_test.h"
#include "analysis/reversal_test.h"
#include "app/command_arguments.h"
#include "app/kept_fit_sources.h"

namespace app {

template <class Line>
struct FieldTestLines {
    std::vector<Line> lines;
    KeptFitNotes said;
};

// The kept line fits of `component`, each made from its steps in geographic co-ordinates and
// given its specimen's bedding (the fold test); or in `coordinates` (the reversal test).
// Planes and stale fits are left out with a note.
FieldTestLines<analysis::BeddedDirection> foldTestLines(const SourcesOfCommand& sources,
                                                        std::string_view component);
FieldTestLines<analysis::Direction> reversalTestLines(const SourcesOfCommand& sources,
                                                      std::string_view component,
                                                      specimens::CoordinateSystem coordinates);

// Why there is no test of that many lines, for its one line: "no fold test of 2 lines: it
// needs 3 at least"; the polarities, when given, are counted.
std::string fieldTestRefusal(std::string_view test, analysis::Refusal refusal, std::size_t lines,
                             const analysis::Polarities* polarities);

struct MonteCarloOptions {
    int runs = 0;
    std::uint64_t seed = 1;
};

// --runs (1 to 1,000,000, `defaultRuns` when not given) and --seed (a whole number from 0,
// 1 when not given); nothing when unusable.
std::optional<MonteCarloOptions> monteCarloOptions(const ParsedArguments& options, int defaultRuns);
inline constexpr std::string_view MONTE_CARLO_USAGE =
    "--runs is a whole number from 1 to 1000000 and --seed a whole number from 0";

}  // namespace app

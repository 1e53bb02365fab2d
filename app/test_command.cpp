/*
 * Runs a fold or a reversal test on directions gathered from specimen files and prints the result
 * as text or as JSON. The arguments are checked in full before the sources are listed, and the
 * first problem found ends the command with its own status. Both tests then take the same path:
 * gather the directions, stop on a failure or pass on the notes, calculate, print. Runs and seed
 * are repeated in each result, so that it can be calculated again.
 */
#include "app/test_command.h"

#include <iostream>

#include "analysis/reversal_test.h"
#include "app/command_text.h"
#include "app/field_test_lines.h"
#include "app/json_object.h"

namespace app {
namespace {

constexpr std::string_view COMMAND = "test";
// The runs used when --runs is not given; each test has its own default.
constexpr int FOLD_RUNS = 1000;
constexpr int REVERSAL_RUNS = 5000;

std::string foldText(const analysis::FoldTest& test, const MonteCarloOptions& chosen) {
    return "fold test of " + counted(static_cast<std::size_t>(test.n), "direction") + " (" +
           std::to_string(chosen.runs) + " runs, seed " + std::to_string(chosen.seed) +
           "): best untilting " + std::to_string(test.bestUntiltingPercent) + " %, 95 % bounds " +
           std::to_string(test.lowPercent) + " % to " + std::to_string(test.highPercent) +
           " %: " + std::string(analysis::foldVerdictName(test.verdict)) + "\n";
}

std::string foldJson(const analysis::FoldTest& test, const MonteCarloOptions& chosen) {
    // Lower bound first, the order in which a reader of ci95 finds them.
    const long long bounds[] = {test.lowPercent, test.highPercent};
    return JsonObject()
               .integer("n", test.n)
               .integer("runs", chosen.runs)
               .integer("seed", static_cast<long long>(chosen.seed))
               .integer("best_untilting", test.bestUntiltingPercent)
               .integers("ci95", bounds)
               .text("verdict", analysis::foldVerdictName(test.verdict))
               .str() +
           "\n";
}

// Shared by both polarities, so that their lines have the same layout and differ only in name and
// values.
std::string polarityText(std::string_view name, const analysis::PolarityMean& mean) {
    return std::string(name) + ": n " + std::to_string(mean.n) + "  D " +
           fixed(mean.direction.declination) + "  I " + fixed(mean.direction.inclination) + "  k " +
           fixed(mean.k) + "\n";
}

std::string reversalText(const analysis::ReversalTest& test, const MonteCarloOptions& chosen) {
    std::string verdict = test.positive ? "positive, class " : "negative";
    if (test.classification) {
        verdict += analysis::reversalClassName(*test.classification);
    }
    // Three lines: the two polarity means, then the comparison with its verdict. The critical
    // gamma can be absent and is then written as "none", while the V values are printed with two
    // decimals.
    return polarityText("normal", test.normal) + polarityText("reverse (antipodes)", test.reverse) +
           "gamma " + fixed(test.gammaDeg) + "  gamma critical " +
           (test.gammaCriticalDeg ? fixed(*test.gammaCriticalDeg) : std::string("none")) +
           "  V_w " + fixed(test.vW, 2) + "  V critical " + fixed(test.vCritical, 2) + "  (" +
           std::to_string(chosen.runs) + " runs, seed " + std::to_string(chosen.seed) +
           "): " + verdict + "\n";
}

// Leaves out the count of directions, which reversalJson writes beside this object as n_normal or
// n_reverse.
JsonObject polarityJson(const analysis::PolarityMean& mean) {
    return JsonObject()
        .number("dec", mean.direction.declination)
        .number("inc", mean.direction.inclination)
        .number("k", mean.k);
}

std::string reversalJson(const analysis::ReversalTest& test, const MonteCarloOptions& chosen) {
    JsonObject json;
    json.integer("n_normal", test.normal.n)
        .integer("n_reverse", test.reverse.n)
        .object("normal", polarityJson(test.normal))
        .object("reverse", polarityJson(test.reverse))
        .number("gamma", test.gammaDeg)
        .number("gamma_critical", test.gammaCriticalDeg)
        .number("v_w", test.vW)
        .number("v_critical", test.vCritical)
        .integer("runs", chosen.runs)
        .integer("seed", static_cast<long long>(chosen.seed))
        .boolean("positive", test.positive)
        .textOrNull(
            "classification",
            test.classification
                ? std::optional(std::string(analysis::reversalClassName(*test.classification)))
                : std::nullopt);
    return json.str() + "\n";
}

// The notes of what was left out, then the result; the status of the command.
template <class Line>
std::optional<int> saidOrFailed(const FieldTestLines<Line>& gathered) {
    // A failure is reported alone, without the notes gathered before it. An empty return means
    // that the caller may go on to the test.
    if (gathered.said.failure) {
        return commandFailure(COMMAND, *gathered.said.failure, COMMAND_UNUSABLE_INPUT);
    }
    for (const std::string& note : gathered.said.notes) {
        commandNote(COMMAND, note);
    }
    return std::nullopt;
}

// Called once the result is printed: unusable input that was left out still shows in the exit
// status, so a script can get a full result together with COMMAND_UNUSABLE_INPUT.
template <class Line>
int doneStatus(const FieldTestLines<Line>& gathered) {
    return gathered.said.leftOutUnusable ? COMMAND_UNUSABLE_INPUT : COMMAND_DONE;
}

// Takes no co-ordinate system, because the beds gathered with the directions do the untilting
// inside the test.
int runFoldTest(const SourcesOfCommand& sources, std::string_view component,
                const MonteCarloOptions& chosen, bool json) {
    const auto gathered = foldTestLines(sources, component);
    if (const auto failed = saidOrFailed(gathered)) {
        return *failed;
    }
    const auto test = analysis::foldTest(gathered.lines, chosen.runs, chosen.seed);
    if (!test.ok()) {
        // The null pointer stands where the reversal test hands over its polarities; a fold test
        // has none.
        return commandFailure(
            COMMAND, fieldTestRefusal("fold", test.refusal, gathered.lines.size(), nullptr),
            COMMAND_UNUSABLE_INPUT);
    }
    std::cout << (json ? foldJson(*test, chosen) : foldText(*test, chosen));
    return doneStatus(gathered);
}

int runReversalTest(const SourcesOfCommand& sources, std::string_view component,
                    specimens::CoordinateSystem coordinates, const MonteCarloOptions& chosen,
                    bool json) {
    const auto gathered = reversalTestLines(sources, component, coordinates);
    if (const auto failed = saidOrFailed(gathered)) {
        return *failed;
    }
    // The split is kept in a variable because it is used twice: by the test, and by the refusal
    // text if the test cannot be made.
    const auto polarities = analysis::splitPolarities(gathered.lines);
    const auto test = analysis::reversalTest(polarities, chosen.runs, chosen.seed);
    if (!test.ok()) {
        return commandFailure(
            COMMAND, fieldTestRefusal("reversal", test.refusal, gathered.lines.size(), &polarities),
            COMMAND_UNUSABLE_INPUT);
    }
    std::cout << (json ? reversalJson(*test, chosen) : reversalText(*test, chosen));
    return doneStatus(gathered);
}

}  // namespace

int testCommand(CommandArguments arguments) {
    // The check for an empty list must come first: arguments[0] here and subspan(1) below both
    // need at least one argument.
    if (arguments.empty() || (arguments[0] != "fold" && arguments[0] != "reversal")) {
        return commandFailure(COMMAND, "name the test: fold or reversal",
                              COMMAND_UNUSABLE_ARGUMENTS);
    }
    const bool fold = arguments[0] == "fold";
    // --coords is in the list for the reversal test only, as the fold test has its co-ordinates
    // fixed below.
    auto parsed =
        fold ? parseArguments(arguments.subspan(1), {"--dir", "--component", "--runs", "--seed"},
                              {"--json"})
             : parseArguments(arguments.subspan(1),
                              {"--dir", "--coords", "--component", "--runs", "--seed"}, {"--json"});
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        return commandFailure(COMMAND, *error, COMMAND_UNUSABLE_ARGUMENTS);
    }
    const auto& options = std::get<ParsedArguments>(parsed);
    // Exactly one of the two must be given. With neither, both sides are true, and with both, both
    // are false, so the sides are equal and the command is refused; files alone give false against
    // true and pass.
    if (options.names.empty() == !options.value("--dir")) {
        return commandFailure(COMMAND, "give FILE.pmd... or --dir DIR", COMMAND_UNUSABLE_ARGUMENTS);
    }
    const auto chosen = monteCarloOptions(options, fold ? FOLD_RUNS : REVERSAL_RUNS);
    // The fold test untilts geographic directions by their beds.
    const auto coordinates = fold ? std::optional(specimens::CoordinateSystem::Geographic)
                                  : coordinatesOption(options.value("--coords"));
    const auto component = componentOption(options.value("--component"));
    // One refusal serves bad runs, a bad seed and bad co-ordinates. For a fold test the
    // co-ordinates cannot fail, so its message leaves out the part about --coords.
    if (!chosen || !coordinates || *coordinates == specimens::CoordinateSystem::Specimen) {
        return commandFailure(
            COMMAND,
            std::string(MONTE_CARLO_USAGE) + (fold ? "" : "; --coords is geographic or bedding"),
            COMMAND_UNUSABLE_ARGUMENTS);
    }
    if (!component) {
        return commandFailure(COMMAND, componentRefusal(options.value("--component")),
                              COMMAND_UNUSABLE_ARGUMENTS);
    }
    // Listed only after the options have passed, so a mistyped option is reported before any
    // trouble with the files. From here on a failure counts as unusable input, no longer as
    // unusable arguments.
    auto listed = specimenSources(options);
    if (const auto* error = std::get_if<std::string>(&listed)) {
        return commandFailure(COMMAND, *error, COMMAND_UNUSABLE_INPUT);
    }
    const auto& sources = std::get<SourcesOfCommand>(listed);
    // The optionals can be dereferenced here because the checks above have returned for each empty
    // one.
    return fold
               ? runFoldTest(sources, *component, *chosen, options.has("--json"))
               : runReversalTest(sources, *component, *coordinates, *chosen, options.has("--json"));
}

}  // namespace app

#include "app/mean_command.h"

#include <iostream>

#include "app/command_arguments.h"
#include "app/command_text.h"
#include "app/json_object.h"
#include "app/kept_fit_sources.h"
#include "platform/cp866.h"
#include "platform/dos_names.h"
#include "sites/kept_fit.h"
#include "sites/site_mean.h"
#include "sites/step_selection.h"

namespace app {
namespace {

constexpr std::string_view COMMAND = "mean";

struct Gathered {
    std::vector<sites::KeptFit> fits;
    KeptFitNotes said;
};

// The kept fits of the sources' specimens in the co-ordinates asked for (a fit kept in another
// system is its steps fitted there); a stale one is left out with a note.
Gathered gather(const SourcesOfCommand& sources, std::string_view component,
                specimens::CoordinateSystem coordinates) {
    Gathered gathered;
    const std::string componentText = platform::cp866ToUtf8(component);
    gathered.said =
        forEachKeptFit(sources, component,
                       [&](const specimens::Specimen& specimen, const sites::Interpretation& record,
                           const std::string& name, KeptFitNotes& said) {
                           sites::KeptFit kept = sites::keptFitAt(record, specimen, coordinates);
                           if (kept.stale) {
                               said.notes.push_back(name + ": stale, the steps of its " +
                                                    componentText + " fit have changed; left out");
                           }
                           gathered.fits.push_back(std::move(kept));
                       });
    return gathered;
}

// A fit in the mean's co-ordinates; a stale one as it was kept, its system named when another.
std::string fitLine(const sites::KeptFit& kept, specimens::CoordinateSystem coordinates) {
    const sites::Interpretation& fit = kept.interpretation;
    std::string line =
        platform::cp866ToUtf8(fit.specimen) + "  " + std::string(sites::fitKindName(fit.kind)) +
        "  " + (fit.kind == analysis::FitKind::Plane ? "pole " : "") + "D " + fixed(fit.dec) +
        "  I " + fixed(fit.inc) + "  MAD " + fixed(fit.mad) + "  n " + std::to_string(fit.n);
    if (kept.stale && fit.coordinates != coordinates) {
        line += "  (kept in " + std::string(sites::coordinateSystemName(fit.coordinates)) +
                " co-ordinates)";
    }
    return kept.stale ? line + "  STALE, left out" : line;
}

std::string meanText(const analysis::MeanDirection& mean) {
    return "mean of " + std::to_string(mean.n()) + " (" +
           counted(static_cast<std::size_t>(mean.lines), "line") + ", " +
           counted(static_cast<std::size_t>(mean.planes), "plane") + "): D " +
           fixed(mean.direction.declination) + "  I " + fixed(mean.direction.inclination) +
           "  a95 " + fixed(mean.a95Deg) + "  k " + (mean.k ? fixed(*mean.k) : "infinite") +
           "  R " + fixed(mean.r, 4);
}

std::string meanJson(const analysis::MeanDirection& mean, const Gathered& gathered) {
    std::vector<std::string> used;
    std::vector<std::string> stale;
    for (const auto& kept : gathered.fits) {
        (kept.stale ? stale : used).push_back(platform::cp866ToUtf8(kept.interpretation.specimen));
    }
    return JsonObject()
        .integer("n", mean.n())
        .integer("lines", mean.lines)
        .integer("planes", mean.planes)
        .number("dec", mean.direction.declination)
        .number("inc", mean.direction.inclination)
        .number("a95", mean.a95Deg)
        .number("k", mean.k)
        .number("r", mean.r)
        .texts("specimens", used)
        .texts("stale", stale)
        .str();
}

}  // namespace

int meanCommand(CommandArguments arguments) {
    auto parsed = parseArguments(arguments, {"--dir", "--coords", "--component"}, {"--json"});
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        return commandFailure(COMMAND, *error, COMMAND_UNUSABLE_ARGUMENTS);
    }
    const auto& options = std::get<ParsedArguments>(parsed);
    const auto dir = options.value("--dir");
    if (options.names.empty() == !dir) {
        return commandFailure(COMMAND, "give FILE.pmd... or --dir DIR", COMMAND_UNUSABLE_ARGUMENTS);
    }
    const auto coordinates = coordinatesOption(options.value("--coords"));
    const auto component = componentOption(options.value("--component"));
    if (!coordinates || !component) {
        return commandFailure(COMMAND,
                              "--coords is specimen, geographic or bedding; --component names a "
                              "component",
                              COMMAND_UNUSABLE_ARGUMENTS);
    }
    auto listed = specimenSources(options);
    if (const auto* error = std::get_if<std::string>(&listed)) {
        return commandFailure(COMMAND, *error, COMMAND_UNUSABLE_INPUT);
    }
    const Gathered gathered = gather(std::get<SourcesOfCommand>(listed), *component, *coordinates);
    if (gathered.said.failure) {
        return commandFailure(COMMAND, *gathered.said.failure, COMMAND_UNUSABLE_INPUT);
    }
    for (const std::string& note : gathered.said.notes) {
        commandNote(COMMAND, note);
    }
    const auto mean = sites::siteMean(gathered.fits);
    if (!mean.ok()) {
        const std::string why = mean.refusal == analysis::Refusal::TooFewSteps
                                    ? "it needs two fits at least (a plane counts half)"
                                    : std::string(analysis::refusalText(mean.refusal));
        return commandFailure(COMMAND,
                              "no mean of " + counted(gathered.fits.size(), "fit") + ": " + why,
                              COMMAND_UNUSABLE_INPUT);
    }
    if (!options.has("--json")) {
        for (const auto& kept : gathered.fits) {
            std::cout << fitLine(kept, *coordinates) << '\n';
        }
    }
    std::cout << (options.has("--json") ? meanJson(*mean, gathered) : meanText(*mean)) << '\n';
    return gathered.said.leftOutUnusable ? COMMAND_UNUSABLE_INPUT : COMMAND_DONE;
}

}  // namespace app

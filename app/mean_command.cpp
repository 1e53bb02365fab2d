/*
 * Averages the kept fits of one component and prints the mean direction, over all fits together or
 * site by site, in one co-ordinate system or in three. meanCommand settles the arguments, gather
 * files each specimen's fit under every system asked for, and systemMean turns the fits of one
 * system into text and JSON side by side. Specimen, site and component names stay in code page 866
 * until they are put into output, where they become UTF-8. The result is printed only after every
 * system has succeeded, so a failure in the last one leaves no half result.
 */
#include "app/mean_command.h"

#include <iostream>
#include <map>
#include <span>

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
    // An entry arises only when a fit is pushed, so a system without fits has no key here and
    // systemMean must look it up with find.
    std::map<specimens::CoordinateSystem, std::vector<sites::KeptFit>> fits;  // by system
    KeptFitNotes said;
};

// The kept fits of the sources' specimens in each co-ordinate system asked for (a fit kept in
// another system is its steps fitted there); a stale one is left out with a note.
Gathered gather(const SourcesOfCommand& sources, std::string_view component,
                std::span<const specimens::CoordinateSystem> systems) {
    Gathered gathered;
    const std::string componentText = platform::cp866ToUtf8(component);
    gathered.said = forEachKeptFit(
        sources, component,
        [&](const specimens::Specimen& specimen, const sites::Interpretation& record,
            const std::string& name, KeptFitNotes& said) {
            // The note stands outside the loop over systems, so a stale fit is reported once and
            // not three times with --coords all. There is no return after it: the fit is still
            // gathered, flagged as stale, and appears in the listing and in the JSON member
            // "stale".
            if (sites::isStale(record, specimen)) {
                said.notes.push_back(name + ": stale, the steps of its " + componentText +
                                     " fit have changed; left out");
            }
            for (const specimens::CoordinateSystem system : systems) {
                gathered.fits[system].push_back(sites::keptFitAt(record, specimen, system));
            }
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

// An absent k is written as "infinite" here, while addMean passes it on as an absent number. R
// gets four decimals because for closely grouped lines it falls short of n by very little.
std::string meanText(const analysis::MeanDirection& mean) {
    return "mean of " + std::to_string(mean.n()) + " (" +
           counted(static_cast<std::size_t>(mean.lines), "line") + ", " +
           counted(static_cast<std::size_t>(mean.planes), "plane") + "): D " +
           fixed(mean.direction.declination) + "  I " + fixed(mean.direction.inclination) +
           "  a95 " + fixed(mean.a95Deg) + "  k " + (mean.k ? fixed(*mean.k) : "infinite") +
           "  R " + fixed(mean.r, 4);
}

// The reason a group of fits gives no mean.
std::string refusalText(const analysis::Result<analysis::MeanDirection>& mean, std::size_t count) {
    // The refusal's name speaks of steps, but what is counted here is fits, so this case gets its
    // own wording; the other refusals use the analysis's text.
    const std::string why = mean.refusal == analysis::Refusal::TooFewSteps
                                ? "it needs two fits at least (a plane counts half)"
                                : std::string(analysis::refusalText(mean.refusal));
    return "no mean of " + counted(count, "fit") + ": " + why;
}

// The members of a mean in --json; without a mean its numbers are null and its counts those of
// the fits that are not stale.
void addMean(JsonObject& json, const analysis::Result<analysis::MeanDirection>& mean,
             std::span<const sites::KeptFit> fits) {
    std::vector<std::string> used;
    std::vector<std::string> stale;
    int lines = 0;
    for (const auto& kept : fits) {
        (kept.stale ? stale : used).push_back(platform::cp866ToUtf8(kept.interpretation.specimen));
        // Any fit that is neither stale nor a plane counts as a line, and the planes are what
        // remains of the used ones. Of five fits with one stale and one plane, used holds 4, lines
        // is 3 and planes is 4 - 3 = 1.
        lines += !kept.stale && kept.interpretation.kind != analysis::FitKind::Plane ? 1 : 0;
    }
    // Points into the caller's result, or is null without a mean; each member below is read
    // through it only after that test.
    const analysis::MeanDirection* found = mean.ok() ? &*mean : nullptr;
    const auto value = [&](auto member) -> std::optional<double> {
        return found ? std::optional<double>(member(*found)) : std::nullopt;
    };
    // k is optional inside the mean itself, so it is absent both when there is no mean and when
    // the mean has an infinite k; "n" and "a95" tell the two cases apart.
    json.integer("n", found ? found->n() : static_cast<int>(used.size()))
        .integer("lines", found ? found->lines : lines)
        .integer("planes", found ? found->planes : static_cast<int>(used.size()) - lines)
        .number("dec", value([](const auto& m) { return m.direction.declination; }))
        .number("inc", value([](const auto& m) { return m.direction.inclination; }))
        .number("a95", value([](const auto& m) { return m.a95Deg; }))
        .number("k", found ? found->k : std::nullopt)
        .number("r", value([](const auto& m) { return m.r; }))
        .texts("specimens", used)
        .texts("stale", stale);
}

// The fits and the mean of a group for people.
std::string groupText(const analysis::Result<analysis::MeanDirection>& mean,
                      std::span<const sites::KeptFit> fits,
                      specimens::CoordinateSystem coordinates) {
    std::string text;
    for (const auto& kept : fits) {
        text += fitLine(kept, coordinates) + '\n';
    }
    // The fits are listed even when the group has no mean. With --by-site such a site is still
    // printed, with its reason, as long as another site has a mean.
    return text + (mean.ok() ? meanText(*mean) : refusalText(mean, fits.size())) + '\n';
}

// The checked arguments that shape the output. Giving --site sets bySite too, so systemMean tests
// one flag for the layout and uses site only to narrow the groups.
struct Request {
    std::string component;
    std::optional<std::string> site;  // --site, code page 866
    bool bySite = false;              // --by-site or --site
    bool json = false;
};

// What the mean of one co-ordinate system prints, or why there is none.
struct SystemMean {
    std::string text;
    JsonObject json;
    // When this is set, meanCommand stops with it and prints neither text nor json, even if they
    // are already filled.
    std::optional<std::string> failure;
};

// Without bySite the fits form a single group, and a group without a mean is a failure. With it
// each site is averaged on its own, and the failure is that no site has a mean, or that the one
// site asked for has none.
SystemMean systemMean(const Gathered& gathered, specimens::CoordinateSystem coordinates,
                      const Request& request) {
    // A missing system becomes an empty span, which then takes the same refusal paths as any group
    // that is too small.
    const auto found = gathered.fits.find(coordinates);
    const std::span<const sites::KeptFit> fits =
        found == gathered.fits.end() ? std::span<const sites::KeptFit>() : found->second;
    SystemMean result;
    if (!request.bySite) {
        const auto mean = sites::siteMean(fits);
        if (!mean.ok()) {
            result.failure = refusalText(mean, fits.size());
        }
        result.text = groupText(mean, fits, coordinates);
        addMean(result.json, mean, fits);
        return result;
    }
    std::vector<sites::SiteFits> groups = sites::fitsBySite(fits);
    if (request.site) {
        // The comparison ignores case and takes both names in code page 866, which is why
        // meanCommand converts the --site value before it gets here.
        std::erase_if(groups, [&](const sites::SiteFits& group) {
            return !platform::sameIgnoringCase(group.site, *request.site);
        });
        if (groups.empty()) {
            result.failure = "no " + platform::cp866ToUtf8(request.component) +
                             " fit kept of site " + platform::cp866ToUtf8(*request.site);
            return result;
        }
    }
    std::vector<JsonObject> sites;
    bool anyMean = false;
    for (const sites::SiteFits& group : groups) {
        const auto mean = sites::siteMean(group.fits);
        anyMean = anyMean || mean.ok();
        result.text += "site " + platform::cp866ToUtf8(group.site) + '\n' +
                       groupText(mean, group.fits, coordinates);
        JsonObject site;
        site.text("site", platform::cp866ToUtf8(group.site));
        addMean(site, mean, group.fits);
        sites.push_back(std::move(site));
        // With --site the refusal of that very site is reported, which says more than the general
        // message below.
        if (request.site && !mean.ok()) {
            result.failure = "site " + platform::cp866ToUtf8(group.site) + ": " +
                             refusalText(mean, group.fits.size());
        }
    }
    // The test of result.failure keeps the message set in the loop from being replaced by the
    // general one.
    if (!anyMean && !result.failure) {
        result.failure = groups.empty()
                             ? "no " + platform::cp866ToUtf8(request.component) + " fit kept"
                             : std::string("no site has a mean");
    }
    result.json.text("coords", sites::coordinateSystemName(coordinates)).objects("sites", sites);
    return result;
}

}  // namespace

// Checks all arguments before any specimen is listed, then gathers, says the notes and prints. Bad
// arguments and unusable input end with different exit codes.
int meanCommand(CommandArguments arguments) {
    auto parsed = parseArguments(arguments, {"--dir", "--coords", "--component", "--site"},
                                 {"--json", "--by-site"});
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        return commandFailure(COMMAND, *error, COMMAND_UNUSABLE_ARGUMENTS);
    }
    const auto& options = std::get<ParsedArguments>(parsed);
    const auto dir = options.value("--dir");
    // The two sides are equal when both files and --dir are given, or neither: no names and no
    // --dir compares true with true, names and --dir compares false with false. Only exactly one
    // of the two passes.
    if (options.names.empty() == !dir) {
        return commandFailure(COMMAND, "give FILE.pmd... or --dir DIR", COMMAND_UNUSABLE_ARGUMENTS);
    }
    const bool allSystems = options.value("--coords") == "all";
    // For "all" the value merely satisfies the check of --coords below; the list of systems is
    // replaced by the three further down.
    const auto coordinates = allSystems ? std::optional(specimens::CoordinateSystem::Stratigraphic)
                                        : coordinatesOption(options.value("--coords"));
    const auto component = componentOption(options.value("--component"));
    if (!coordinates) {
        return commandFailure(COMMAND, "--coords is specimen, geographic, bedding or all",
                              COMMAND_UNUSABLE_ARGUMENTS);
    }
    if (!component) {
        return commandFailure(COMMAND, componentRefusal(options.value("--component")),
                              COMMAND_UNUSABLE_ARGUMENTS);
    }
    Request request{*component, std::nullopt, options.has("--by-site"), options.has("--json")};
    if (const auto site = options.value("--site")) {
        request.site = platform::utf8ToCp866(*site);
        // A name for which the conversion to code page 866 gives nothing is refused here as well,
        // since it could match no site.
        if (!request.site || request.bySite) {
            return commandFailure(COMMAND, "--site NAME names one site, --by-site takes them all",
                                  COMMAND_UNUSABLE_ARGUMENTS);
        }
        // Set only after the check above, which needs bySite to mean that --by-site itself was
        // given.
        request.bySite = true;
    }
    auto listed = specimenSources(options);
    if (const auto* error = std::get_if<std::string>(&listed)) {
        return commandFailure(COMMAND, *error, COMMAND_UNUSABLE_INPUT);
    }
    std::vector<specimens::CoordinateSystem> systems = {*coordinates};
    if (allSystems) {
        systems = {specimens::CoordinateSystem::Specimen, specimens::CoordinateSystem::Geographic,
                   specimens::CoordinateSystem::Stratigraphic};
    }
    const Gathered gathered = gather(std::get<SourcesOfCommand>(listed), *component, systems);
    if (gathered.said.failure) {
        return commandFailure(COMMAND, *gathered.said.failure, COMMAND_UNUSABLE_INPUT);
    }
    for (const std::string& note : gathered.said.notes) {
        commandNote(COMMAND, note);
    }
    std::string text;
    JsonObject json;
    for (const specimens::CoordinateSystem system : systems) {
        const SystemMean mean = systemMean(gathered, system, request);
        // One system without a result ends the whole command, also with --coords all, and discards
        // what the earlier systems gave.
        if (mean.failure) {
            return commandFailure(COMMAND, *mean.failure, COMMAND_UNUSABLE_INPUT);
        }
        const std::string name(sites::coordinateSystemName(system));
        // With all systems the text gets a heading for each and the JSON one nested object for
        // each, keyed by the system's name; a single system is printed without that outer level.
        if (allSystems) {
            text += name + " co-ordinates:\n" + mean.text;
            json.object(name, mean.json);
        } else {
            text = mean.text;
            json = mean.json;
        }
    }
    std::cout << (request.json ? json.str() + '\n' : text);
    // The mean is printed in either case; the exit code tells a calling script that some input was
    // unusable and is not in it.
    return gathered.said.leftOutUnusable ? COMMAND_UNUSABLE_INPUT : COMMAND_DONE;
}

}  // namespace app

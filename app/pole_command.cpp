/*
 * Computes a virtual pole for each site and one mean pole over the sites, then writes them as text
 * lines or as one JSON object. The command runs in stages: arguments, pole options, sources, site
 * poles. A stage that fails ends the run through commandFailure with its own exit code, so no
 * result reaches standard output until the stages have passed. The helpers above the command only
 * format what sitePolesOf has already worked out.
 */
#include "app/pole_command.h"

#include <iostream>

#include "app/command_text.h"
#include "app/json_object.h"
#include "app/site_poles.h"
#include "platform/cp866.h"
#include "sites/site_pole.h"

namespace app {
namespace {

constexpr std::string_view COMMAND = "pole";

std::string siteText(const sites::SitePole& site) {
    const analysis::VirtualPole& vgp = site.vgp;
    // An absent value becomes the word "none", so the line keeps its labels when a95, dp or dm
    // could not be given.
    const auto optional = [](const std::optional<double>& value) {
        return value ? fixed(*value) : std::string("none");
    };
    // The site name is held in CP866 and has to be converted before it joins UTF-8 output;
    // poleJson does the same.
    return "site " + platform::cp866ToUtf8(site.site) + "  n " + std::to_string(site.n) + "  D " +
           fixed(site.direction.declination) + "  I " + fixed(site.direction.inclination) +
           "  a95 " + optional(site.a95Deg) + "  VGP lat " + fixed(vgp.position.latitudeDeg) +
           " lon " + fixed(vgp.position.longitudeDeg) + "  dp " + optional(vgp.dpDeg) + "  dm " +
           optional(vgp.dmDeg) + "  palaeolatitude " + fixed(vgp.palaeolatitudeDeg);
}

std::string poleText(const analysis::Result<analysis::Palaeopole>& pole, std::size_t sites) {
    // The sites argument serves only this branch, since a pole that exists brings its own count n.
    if (!pole.ok()) {
        return "no pole of " + counted(sites, "site") + ": it needs two sites at least";
    }
    // An empty k is written as "infinite" instead of being left out, while A95 is always a plain
    // number here.
    std::string text = "pole of " + counted(static_cast<std::size_t>(pole->n), "site") + ": lat " +
                       fixed(pole->position.latitudeDeg) + " lon " +
                       fixed(pole->position.longitudeDeg) + "  A95 " + fixed(pole->a95Deg) +
                       "  K " + (pole->k ? fixed(*pole->k) : "infinite");
    if (pole->antipodes > 0) {
        text += "  (the poles of " +
                counted(static_cast<std::size_t>(pole->antipodes), "reversed site") +
                " taken as antipodes)";
    }
    return text;
}

std::string poleJson(specimens::CoordinateSystem coordinates, analysis::GeographicPoint position,
                     const std::vector<sites::SitePole>& sitePoles,
                     const analysis::Result<analysis::Palaeopole>& pole) {
    std::vector<JsonObject> sitesJson;
    sitesJson.reserve(sitePoles.size());
    for (const sites::SitePole& site : sitePoles) {
        // a95, dp and dm go in as optionals, unlike the other numbers, so JsonObject decides how
        // an absent one appears.
        sitesJson.push_back(JsonObject()
                                .text("site", platform::cp866ToUtf8(site.site))
                                .integer("n", site.n)
                                .number("dec", site.direction.declination)
                                .number("inc", site.direction.inclination)
                                .number("a95", site.a95Deg)
                                .number("vgp_lat", site.vgp.position.latitudeDeg)
                                .number("vgp_lon", site.vgp.position.longitudeDeg)
                                .number("dp", site.vgp.dpDeg)
                                .number("dm", site.vgp.dmDeg)
                                .number("palaeolatitude", site.vgp.palaeolatitudeDeg));
    }
    // Stays empty when there is no mean pole, yet is still handed over under the key "pole". From
    // here on the name hides the function's own.
    std::optional<JsonObject> poleJson;
    if (pole.ok()) {
        poleJson = JsonObject()
                       .number("lat", pole->position.latitudeDeg)
                       .number("lon", pole->position.longitudeDeg)
                       .number("a95", pole->a95Deg)
                       .number("k", pole->k)
                       .integer("n", pole->n);
    }
    return JsonObject()
        .text("coords", sites::coordinateSystemName(coordinates))
        .number("lat", position.latitudeDeg)
        .number("lon", position.longitudeDeg)
        .objects("sites", sitesJson)
        .object("pole", poleJson)
        .str();
}

}  // namespace

int poleCommand(CommandArguments arguments) {
    auto parsed = parseArguments(arguments, {"--dir", "--lat", "--lon", "--coords", "--component"},
                                 {"--json"});
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        return commandFailure(COMMAND, *error, COMMAND_UNUSABLE_ARGUMENTS);
    }
    const auto& options = std::get<ParsedArguments>(parsed);
    // Both sides are true when neither file names nor --dir came, and both are false when both
    // came, so equality rejects the two cases at once. With a.pmd alone it compares false with
    // true and goes on.
    if (options.names.empty() == !options.value("--dir")) {
        return commandFailure(COMMAND, "give FILE.pmd... or --dir DIR", COMMAND_UNUSABLE_ARGUMENTS);
    }
    auto chosen = poleOptions(options);
    if (const auto* error = std::get_if<std::string>(&chosen)) {
        return commandFailure(COMMAND, *error, COMMAND_UNUSABLE_ARGUMENTS);
    }
    // Refers into chosen, which must therefore outlive every use of poleChoice below.
    const PoleOptions& poleChoice = std::get<PoleOptions>(chosen);
    auto listed = specimenSources(options);
    if (const auto* error = std::get_if<std::string>(&listed)) {
        // From this stage on a failure counts as unusable input, no longer as unusable arguments.
        return commandFailure(COMMAND, *error, COMMAND_UNUSABLE_INPUT);
    }
    const SitePoles found = sitePolesOf(std::get<SourcesOfCommand>(listed), poleChoice);
    if (found.said.failure) {
        return commandFailure(COMMAND, *found.said.failure, COMMAND_UNUSABLE_INPUT);
    }
    // Notes go out only once a failure is ruled out, and before the check for an empty result, so
    // they also appear when no site is left.
    for (const std::string& note : found.said.notes) {
        commandNote(COMMAND, note);
    }
    if (found.sites.empty()) {
        return commandFailure(COMMAND, noSitePoleText(poleChoice), COMMAND_UNUSABLE_INPUT);
    }
    if (options.has("--json")) {
        std::cout << poleJson(poleChoice.coordinates, poleChoice.position, found.sites, found.pole)
                  << '\n';
    } else {
        // With a single site its line is still printed, followed by the "no pole" line, and that
        // alone does not change the exit code.
        for (const sites::SitePole& site : found.sites) {
            std::cout << siteText(site) << '\n';
        }
        std::cout << poleText(found.pole, found.sites.size()) << '\n';
    }
    // The results have been printed by now; input that was left out as unusable shows only in the
    // exit code.
    return found.said.leftOutUnusable ? COMMAND_UNUSABLE_INPUT : COMMAND_DONE;
}

}  // namespace app

#include "app/pole_command.h"

#include <charconv>
#include <iostream>
#include <map>

#include "app/command_text.h"
#include "app/json_object.h"
#include "app/kept_fit_sources.h"
#include "platform/cp866.h"
#include "sites/site_name.h"
#include "sites/site_pole.h"
#include "sites/specimen_fit.h"
#include "sites/step_selection.h"

namespace app {
namespace {

constexpr std::string_view COMMAND = "pole";

// A latitude or longitude in degrees, within its bounds; nothing when unusable.
std::optional<double> degreesOption(const std::optional<std::string>& value, double bound) {
    if (!value) {
        return std::nullopt;
    }
    double degrees = 0;
    const char* end = value->data() + value->size();
    const auto [at, error] = std::from_chars(value->data(), end, degrees);
    if (error != std::errc{} || at != end || !(std::abs(degrees) <= bound)) {
        return std::nullopt;
    }
    return degrees;
}

struct Gathered {
    std::map<std::string, std::vector<sites::KeptFit>> bySite;  // code page 866 names
    KeptFitNotes said;
};

// The kept fits of the sources' specimens in the co-ordinates asked for, by site; a stale fit
// is left out with a note.
Gathered gather(const SourcesOfCommand& sources, std::string_view component,
                specimens::CoordinateSystem coordinates) {
    Gathered gathered;
    const std::string componentText = platform::cp866ToUtf8(component);
    gathered.said = forEachKeptFit(
        sources, component,
        [&](const specimens::Specimen& specimen, const sites::Interpretation& record,
            const std::string& name, KeptFitNotes& said) {
            if (sites::isStale(record, specimen)) {
                said.notes.push_back(name + ": stale, the steps of its " + componentText +
                                     " fit have changed; left out");
                return;
            }
            const auto rotated = sites::keptFitIn(record, specimen, coordinates);
            if (!rotated) {
                said.notes.push_back(name + ": its " + componentText + " fit cannot be made in " +
                                     std::string(sites::coordinateSystemName(coordinates)) +
                                     " co-ordinates; left out");
                return;
            }
            gathered.bySite[sites::siteOf(record)].push_back({*rotated, false});
        });
    return gathered;
}

std::string siteText(const sites::SitePole& site) {
    const analysis::VirtualPole& vgp = site.vgp;
    const auto optional = [](const std::optional<double>& value) {
        return value ? fixed(*value) : std::string("none");
    };
    return "site " + platform::cp866ToUtf8(site.site) + "  n " + std::to_string(site.n) + "  D " +
           fixed(site.direction.declination) + "  I " + fixed(site.direction.inclination) +
           "  a95 " + optional(site.a95Deg) + "  VGP lat " + fixed(vgp.position.latitudeDeg) +
           " lon " + fixed(vgp.position.longitudeDeg) + "  dp " + optional(vgp.dpDeg) + "  dm " +
           optional(vgp.dmDeg) + "  palaeolatitude " + fixed(vgp.palaeolatitudeDeg);
}

std::string poleText(const analysis::Result<analysis::Palaeopole>& pole, std::size_t sites) {
    if (!pole.ok()) {
        return "no pole of " + counted(sites, "site") + ": it needs two sites at least";
    }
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
    if (options.names.empty() == !options.value("--dir")) {
        return commandFailure(COMMAND, "give FILE.pmd... or --dir DIR", COMMAND_UNUSABLE_ARGUMENTS);
    }
    const auto latitude = degreesOption(options.value("--lat"), 90);
    const auto longitude = degreesOption(options.value("--lon"), 360);
    if (!latitude || !longitude) {
        return commandFailure(COMMAND,
                              "give the sites' --lat DEG (-90 to 90) and --lon DEG (east, -360 "
                              "to 360)",
                              COMMAND_UNUSABLE_ARGUMENTS);
    }
    const auto coordinates = coordinatesOption(options.value("--coords"));
    const auto component = componentOption(options.value("--component"));
    if (!coordinates || *coordinates == specimens::CoordinateSystem::Specimen) {
        return commandFailure(COMMAND, "--coords is geographic or bedding",
                              COMMAND_UNUSABLE_ARGUMENTS);
    }
    if (!component) {
        return commandFailure(COMMAND, componentRefusal(options.value("--component")),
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
    const analysis::GeographicPoint position{*latitude, *longitude};
    std::vector<sites::SitePole> sitePoles;
    std::vector<analysis::GeographicPoint> vgps;
    for (const auto& [site, fits] : gathered.bySite) {
        auto pole = sites::sitePole(site, fits, position);
        if (!pole.ok()) {
            commandNote(COMMAND, "site " + platform::cp866ToUtf8(site) + ": no mean of " +
                                     counted(fits.size(), "fit") + ", " +
                                     std::string(analysis::refusalText(pole.refusal)) +
                                     "; left out");
            continue;
        }
        vgps.push_back(pole->vgp.position);
        sitePoles.push_back(*pole);
    }
    if (sitePoles.empty()) {
        return commandFailure(COMMAND,
                              "no pole: no site has a mean direction of its " +
                                  platform::cp866ToUtf8(*component) + " fits",
                              COMMAND_UNUSABLE_INPUT);
    }
    const auto pole = analysis::palaeopole(vgps);
    if (options.has("--json")) {
        std::cout << poleJson(*coordinates, position, sitePoles, pole) << '\n';
    } else {
        for (const sites::SitePole& site : sitePoles) {
            std::cout << siteText(site) << '\n';
        }
        std::cout << poleText(pole, sitePoles.size()) << '\n';
    }
    return gathered.said.leftOutUnusable ? COMMAND_UNUSABLE_INPUT : COMMAND_DONE;
}

}  // namespace app

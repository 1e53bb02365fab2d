/*
 * Checks the options of a pole request, then turns kept fits into one pole per site and a
 * palaeopole over those sites. The calculation has two passes: usable fits are first collected
 * from the sources, and only then grouped, since the fits of one site may be spread over several
 * specimens. Whatever either pass leaves out ends as a note beside the results.
 */
#include "app/site_poles.h"

#include <charconv>
#include <cmath>

#include "app/command_text.h"
#include "platform/cp866.h"
#include "sites/kept_fit.h"
#include "sites/site_mean.h"

namespace app {
namespace {

// A latitude or longitude in degrees, within its bounds; nothing when unusable.
std::optional<double> degreesOption(const std::optional<std::string>& value, double bound) {
    if (!value) {
        return std::nullopt;
    }
    double degrees = 0;
    const char* end = value->data() + value->size();
    const auto [at, error] = std::from_chars(value->data(), end, degrees);
    // The whole text must be the number: "45N" stops at the N and is refused, as is "+45", since
    // from_chars takes no plus sign. The negated comparison also refuses a parsed "nan"; the
    // bounds themselves pass.
    if (error != std::errc{} || at != end || !(std::abs(degrees) <= bound)) {
        return std::nullopt;
    }
    return degrees;
}

}  // namespace

std::variant<PoleOptions, std::string> poleOptions(const ParsedArguments& options) {
    const auto latitude = degreesOption(options.value("--lat"), 90);
    const auto longitude = degreesOption(options.value("--lon"), 360);
    if (!latitude || !longitude) {
        return std::string(
            "give the sites' --lat DEG (-90 to 90) and --lon DEG (east, -360 to "
            "360)");
    }
    const auto coordinates = coordinatesOption(options.value("--coords"));
    const auto component = componentOption(options.value("--component"));
    // Specimen co-ordinates parse but are refused here, as they are not tied to north and give no
    // pole.
    if (!coordinates || *coordinates == specimens::CoordinateSystem::Specimen) {
        return std::string("--coords is geographic or bedding");
    }
    if (!component) {
        return componentRefusal(options.value("--component"));
    }
    return PoleOptions{{*latitude, *longitude}, *coordinates, *component};
}

SitePoles sitePolesOf(const SourcesOfCommand& sources, const PoleOptions& options) {
    SitePoles poles;
    std::vector<sites::KeptFit> fits;
    const std::string componentText = platform::cp866ToUtf8(options.component);
    poles.said = forEachKeptFit(
        sources, options.component,
        [&](const specimens::Specimen& specimen, const sites::Interpretation& record,
            const std::string& name, KeptFitNotes& said) {
            sites::KeptFit kept = sites::keptFitAt(record, specimen, options.coordinates);
            if (kept.stale) {
                said.notes.push_back(name + ": stale, the steps of its " + componentText +
                                     " fit have changed; left out");
                return;
            }
            fits.push_back(std::move(kept));
        });
    // On failure the sites are empty and the pole keeps its default refusal, so a caller must look
    // at said.failure first.
    if (poles.said.failure) {
        return poles;
    }
    std::vector<analysis::GeographicPoint> vgps;
    for (const sites::SiteFits& site : sites::fitsBySite(fits)) {
        auto pole = sites::sitePole(site.site, site.fits, options.position);
        if (!pole.ok()) {
            poles.said.notes.push_back("site " + platform::cp866ToUtf8(site.site) +
                                       ": no mean of " + counted(site.fits.size(), "fit") + ", " +
                                       std::string(analysis::refusalText(pole.refusal)) +
                                       "; left out");
            continue;
        }
        // Both lists grow together, so the palaeopole covers exactly the sites listed: of three
        // sites with one refused, it is taken over two.
        vgps.push_back(pole->vgp.position);
        poles.sites.push_back(*pole);
    }
    poles.pole = analysis::palaeopole(vgps);
    return poles;
}

std::string noSitePoleText(const PoleOptions& options) {
    return "no pole: no site has a mean direction of its " +
           platform::cp866ToUtf8(options.component) + " fits";
}

}  // namespace app

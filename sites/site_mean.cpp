/*
 * Splits usable fits into lines and plane poles for one combined mean, and separately groups fits
 * by site, stale ones included.
 */
#include "sites/site_mean.h"

#include <unordered_map>
#include <vector>

#include "platform/dos_names.h"
#include "sites/site_name.h"

namespace sites {

analysis::Result<analysis::MeanDirection> siteMean(std::span<const KeptFit> fits) {
    std::vector<analysis::Direction> lines;
    std::vector<analysis::Direction> planePoles;
    for (const KeptFit& kept : fits) {
        // A stale row may be in other co-ordinates than its neighbours, so it must not enter the
        // mean.
        if (kept.stale) {
            continue;
        }
        const Interpretation& fit = kept.interpretation;
        (fit.kind == analysis::FitKind::Plane ? planePoles : lines).push_back({fit.dec, fit.inc});
    }
    return analysis::combinedMean(lines, planePoles);
}

std::vector<SiteFits> fitsBySite(std::span<const KeptFit> fits) {
    std::vector<SiteFits> sites;
    std::unordered_map<std::string, std::size_t> placeOf;  // by the site in upper case
    for (const KeptFit& kept : fits) {
        std::string site = siteOf(kept.interpretation);
        // A known site keeps its place, as emplace changes nothing then: sites "A", "B", "a" give
        // places 0, 1, 0.
        const auto [place, added] = placeOf.emplace(platform::upperAscii(site), sites.size());
        if (added) {
            sites.push_back({std::move(site), {}});
        }
        sites[place->second].fits.push_back(kept);
    }
    return sites;
}

}  // namespace sites

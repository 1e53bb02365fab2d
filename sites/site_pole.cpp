/*
 * Computes a site's pole from its mean direction, or from its single usable line when the mean is
 * refused.
 */
#include "sites/site_pole.h"

#include <algorithm>

namespace sites {

analysis::Result<SitePole> sitePole(std::string site, std::span<const KeptFit> fits,
                                    analysis::GeographicPoint position) {
    SitePole pole;
    pole.site = std::move(site);
    const auto mean = siteMean(fits);
    if (mean.ok()) {
        pole.n = mean->n();
        pole.direction = mean->direction;
        pole.a95Deg = mean->a95Deg;
    } else {
        const auto used = [](const KeptFit& kept) { return !kept.stale; };
        const auto first = std::ranges::find_if(fits, used);
        // The count is tested first because `first` is the end iterator when every fit is stale; a
        // lone plane gives no direction, so the mean's refusal is returned.
        if (std::ranges::count_if(fits, used) != 1 ||
            first->interpretation.kind == analysis::FitKind::Plane) {
            return mean.refusal;
        }
        pole.n = 1;
        pole.direction = {first->interpretation.dec, first->interpretation.inc};
    }
    pole.vgp = analysis::virtualGeomagneticPole(pole.direction, pole.a95Deg, position);
    return pole;
}

}  // namespace sites

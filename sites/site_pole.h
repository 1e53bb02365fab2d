// The virtual geomagnetic pole of a site: the mean of its specimens' kept fits seen from the
// site's position.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "analysis/poles.h"
#include "sites/site_mean.h"

namespace sites {

struct SitePole {
    std::string site;  // code page 866
    int n = 0;         // the fits of the mean
    analysis::Direction direction;
    std::optional<double> a95Deg;  // nothing for a site of one specimen
    analysis::VirtualPole vgp;
};

// The pole of the site mean of `fits` (stale ones left out); a site of one line has that line
// for its mean, without an a95. Refused when the fits give no direction: a plane alone, or
// directions that cancel.
analysis::Result<SitePole> sitePole(std::string site, std::span<const KeptFit> fits,
                                    analysis::GeographicPoint position);

}  // namespace sites

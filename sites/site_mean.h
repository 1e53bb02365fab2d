// The mean direction of a site from the kept fits of its specimens: lines by Fisher, lines
// and planes together by McFadden and McElhinny; stale fits are left out.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "analysis/means.h"
#include "sites/kept_fit.h"

namespace sites {

analysis::Result<analysis::MeanDirection> siteMean(std::span<const KeptFit> fits);

// The fits of one site.
struct SiteFits {
    std::string site;  // code page 866, as its first fit names it
    std::vector<KeptFit> fits;
};

// The fits grouped by their site (siteOf; letter case ignored), the sites in the order of
// their first fits.
std::vector<SiteFits> fitsBySite(std::span<const KeptFit> fits);

}  // namespace sites

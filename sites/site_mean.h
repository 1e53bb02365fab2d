// The mean direction of a site from the kept fits of its specimens: lines by Fisher, lines
// and planes together by McFadden and McElhinny; stale fits are left out.
#pragma once

#include <span>

#include "analysis/means.h"
#include "sites/kept_fit.h"

namespace sites {

analysis::Result<analysis::MeanDirection> siteMean(std::span<const KeptFit> fits);

}  // namespace sites

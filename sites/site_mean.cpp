#include "sites/site_mean.h"

#include <vector>

namespace sites {

analysis::Result<analysis::MeanDirection> siteMean(std::span<const KeptFit> fits) {
    std::vector<analysis::Direction> lines;
    std::vector<analysis::Direction> planePoles;
    for (const KeptFit& kept : fits) {
        if (kept.stale) {
            continue;
        }
        const Interpretation& fit = kept.interpretation;
        (fit.kind == analysis::FitKind::Plane ? planePoles : lines).push_back({fit.dec, fit.inc});
    }
    return analysis::combinedMean(lines, planePoles);
}

}  // namespace sites

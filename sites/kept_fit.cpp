/*
 * Gives a kept row in a requested co-ordinate system, or the row itself marked stale when that
 * cannot be done.
 */
#include "sites/kept_fit.h"

#include "sites/specimen_fit.h"
#include "sites/step_selection.h"

namespace sites {

KeptFit keptFitAt(const Interpretation& record, const specimens::Specimen& specimen,
                  specimens::CoordinateSystem system) {
    if (isStale(record, specimen)) {
        return {record, true};
    }
    // Tested after staleness, so a row with lost steps is stale even in its own system.
    if (record.coordinates == system) {
        return {record, false};
    }
    auto rotated = keptFitIn(record, specimen, system);
    // A refit without a result also counts as stale.
    return rotated ? KeptFit{std::move(*rotated), false} : KeptFit{record, true};
}

KeptFitInEach keptFitInEach(const Interpretation& record, const specimens::Specimen& specimen) {
    using specimens::CoordinateSystem;
    // This order must match `in`, which indexes by the system's value minus one.
    return {{keptFitAt(record, specimen, CoordinateSystem::Specimen),
             keptFitAt(record, specimen, CoordinateSystem::Geographic),
             keptFitAt(record, specimen, CoordinateSystem::Stratigraphic)}};
}

KeptFitInEach staleInEach(const Interpretation& record) {
    return {{KeptFit{record, true}, KeptFit{record, true}, KeptFit{record, true}}};
}

}  // namespace sites

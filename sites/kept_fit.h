// A kept fit in the co-ordinates asked for. A kept fit is its steps and its kind: in the system
// it was kept in it is its row as kept; in another, its steps fitted again there, which is the
// kept fit rotated, since the fits commute with the rotations.
#pragma once

#include <array>
#include <cstddef>

#include "sites/interpretation.h"
#include "specimens/specimen.h"

namespace sites {

struct KeptFit {
    Interpretation interpretation;  // in the co-ordinates asked for, unless stale
    bool stale = false;  // its steps are gone from the specimen (isStale): its row as kept
};

KeptFit keptFitAt(const Interpretation& record, const specimens::Specimen& specimen,
                  specimens::CoordinateSystem system);

// A kept fit in each co-ordinate system.
struct KeptFitInEach {
    std::array<KeptFit, 3> fits;  // specimen, geographic, bedding
    const KeptFit& in(specimens::CoordinateSystem system) const {
        return fits[static_cast<std::size_t>(system) - 1];
    }
};
KeptFitInEach keptFitInEach(const Interpretation& record, const specimens::Specimen& specimen);
// A fit whose specimen cannot be read: stale in every system.
KeptFitInEach staleInEach(const Interpretation& record);

}  // namespace sites

// Means of the directions of several specimens: Fisher (1953) for lines alone, McFadden and
// McElhinny (1988) for lines and planes together.
#pragma once

#include <optional>
#include <span>

#include "analysis/result.h"
#include "analysis/vector3.h"

namespace analysis {

struct MeanDirection {
    Direction direction;
    double a95Deg = 0;        // 180 when the scatter leaves no confidence cone
    std::optional<double> k;  // nothing when every direction agrees exactly (k infinite)
    double r = 0;             // length of the vector sum
    int lines = 0;
    int planes = 0;
    int n() const { return lines + planes; }
};

// At least two directions; refuses a sum that cancels.
Result<MeanDirection> fisherMean(std::span<const Direction> directions);

// Lines and the poles of planes. With no plane it is the Fisher mean; it needs
// lines + planes / 2 above 1.
Result<MeanDirection> combinedMean(std::span<const Direction> lines,
                                   std::span<const Direction> planePoles);

}  // namespace analysis

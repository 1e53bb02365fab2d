// Principal-component fits of a specimen's steps (Kirschvink 1980): a free line through the
// centre of mass, a line anchored to the origin, and a plane (great circle), each with its
// maximum angular deviation, and for lines the deviation angle DANG (Tauxe and Staudigel 2004).
#pragma once

#include <optional>
#include <span>

#include "analysis/result.h"
#include "analysis/vector3.h"
#include "specimens/specimen.h"

namespace analysis {

using FitKind = specimens::FitKind;

// 3 for a free line and a plane, 2 for an anchored line.
int minimumSteps(FitKind kind);

struct Fit {
    FitKind kind = FitKind::Line;
    int n = 0;
    // A line: its unit direction, pointing the way the removed component pointed (from the
    // last step toward the first). A plane: its unit pole, in the lower hemisphere.
    Vec3 axis;
    Direction direction;  // of `axis`
    double madDeg = 0;
    // Lines: the angle between `axis` and the centre of mass; nothing when that is zero.
    std::optional<double> dangDeg;
    Vec3 centreOfMass;  // the mean of the steps, where a free line is drawn through
};

// Refuses fewer than minimumSteps(kind) steps, a plane through a zero vector, and steps that
// span no line (all at one point) or no plane (all along one axis).
Result<Fit> fitSteps(std::span<const Vec3> steps, FitKind kind);

}  // namespace analysis

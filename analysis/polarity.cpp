/*
 * Splits unit vectors by the sign of their dot product with the principal axis.
 */
#include "analysis/polarity.h"

#include "analysis/symmetric_eigen.h"

namespace analysis {

std::vector<bool> onPrincipalSide(std::span<const Vec3> units) {
    Matrix3 tensor{};
    for (const Vec3& unit : units) {
        addOuterProduct(tensor, unit);
    }
    Vec3 axis = symmetricEigensystem(tensor).vectors[0];
    // An eigenvector's sign is arbitrary, so the axis is fixed to one hemisphere to keep the sides
    // from swapping.
    if (axis.z < 0) {
        axis = -axis;
    }
    std::vector<bool> sides;
    sides.reserve(units.size());
    for (const Vec3& unit : units) {
        sides.push_back(dot(unit, axis) >= 0);
    }
    return sides;
}

}  // namespace analysis

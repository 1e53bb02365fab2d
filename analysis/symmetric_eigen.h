// Eigenvalues and eigenvectors of a symmetric 3x3 matrix by cyclic Jacobi rotations: a few
// dozen lines, exact enough for the orientation tensors of the fits, orthonormal vectors
// even for repeated eigenvalues, and no library to carry.
#pragma once

#include <array>

#include "analysis/vector3.h"

namespace analysis {

using Matrix3 = std::array<std::array<double, 3>, 3>;

struct Eigensystem {
    std::array<double, 3> values{};  // l1 >= l2 >= l3
    std::array<Vec3, 3> vectors{};   // unit eigenvectors v1, v2, v3, orthogonal
};

// Only the upper triangle of `matrix` is read; it is taken as symmetric.
Eigensystem symmetricEigensystem(const Matrix3& matrix);

// Adds v v^T to the upper triangle of `sum`.
void addOuterProduct(Matrix3& sum, Vec3 v);

}  // namespace analysis

/*
 * Tests the eigenvalues and eigenvectors of symmetric 3 by 3 matrices, including ones with
 * repeated or zero eigenvalues. Eigenvalues are compared with known numbers, while eigenvectors
 * are checked by their defining properties, because their sign is free and, for a repeated
 * eigenvalue, so is their choice within a plane or the whole space.
 */
#include "analysis/symmetric_eigen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using analysis::Matrix3;
using analysis::Vec3;

// Plain row-by-column product, written out here so that the check does not depend on the solver's
// own arithmetic.
Vec3 times(const Matrix3& m, Vec3 v) {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

TEST(SymmetricEigensystem, SortedOrthonormalEigenpairsEvenWhenDegenerate) {
    struct Case {
        const char* what;
        Matrix3 m;
        std::array<double, 3> values;
    };
    // The rotated case is Q diag(6, 3, 1) Q^T with Q a rotation by 30 degrees about z and
    // then 45 about x: its eigenvalues are those of the diagonal.
    const Case rows[] = {
        {"distinct diagonal", {{{1, 0, 0}, {0, 5, 0}, {0, 0, 3}}}, {5, 3, 1}},
        {"zero matrix", {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}, {0, 0, 0}},
        {"identity", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}, {1, 1, 1}},
        {"two equal", {{{2, 1, 0}, {1, 2, 0}, {0, 0, 3}}}, {3, 3, 1}},
        {"rank one", {{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}}, {3, 0, 0}},
        {"negative", {{{-2, 0, 0}, {0, 0, 0}, {0, 0, 1}}}, {1, 0, -2}},
        {"rotated",
         {{{5.25, 0.9185586535436918, 0.9185586535436918},
           {0.9185586535436918, 2.375, 1.375},
           {0.9185586535436918, 1.375, 2.375}}},
         {6, 3, 1}},
    };
    for (const Case& row : rows) {
        const auto eigen = analysis::symmetricEigensystem(row.m);
        // Comparing by index also tests the order, largest first by signed value: the negative
        // case expects 1, 0, -2.
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(eigen.values[k], row.values[k], 1e-12) << row.what << " value " << k;
            const Vec3 v = eigen.vectors[k];
            // Needed beside the next check, which a zero vector would pass for any matrix.
            EXPECT_NEAR(analysis::length(v), 1, 1e-12) << row.what << " vector " << k;
            const Vec3 mv = times(row.m, v);
            EXPECT_NEAR(analysis::length(mv - eigen.values[k] * v), 0, 1e-12)
                << row.what << " vector " << k;
            // Compares with the earlier vectors only, so each pair is tested once. This matters
            // for the identity, where any vector passes the eigenvector check and three equal ones
            // would otherwise go unnoticed.
            for (int j = 0; j < k; ++j) {
                EXPECT_NEAR(analysis::dot(v, eigen.vectors[j]), 0, 1e-12)
                    << row.what << " vectors " << j << " and " << k;
            }
        }
    }
}

}  // namespace

/*
 * Diagonalises a symmetric 3x3 matrix by repeated plane rotations. Each sweep zeroes the three
 * off-diagonal pairs in turn, and v gathers the rotations until its columns are the eigenvectors.
 * A later rotation can refill an earlier zero, hence the repeated sweeps. Values and vectors are
 * sorted together at the end.
 */
#include "analysis/symmetric_eigen.h"

#include <algorithm>
#include <cmath>

namespace analysis {
namespace {

// Bounds the loop even if the limit is not met, as with NaN input.
constexpr int MAX_SWEEPS = 64;

double offDiagonalSquares(const Matrix3& a) {
    return a[0][1] * a[0][1] + a[0][2] * a[0][2] + a[1][2] * a[1][2];
}

double diagonalSquares(const Matrix3& a) {
    return a[0][0] * a[0][0] + a[1][1] * a[1][1] + a[2][2] * a[2][2];
}

// One rotation in the (p, q) plane that zeroes a[p][q]; the rows and columns p and q of `a`
// and the columns p and q of `v` turn with it.
void rotate(Matrix3& a, Matrix3& v, int p, int q) {
    const double apq = a[p][q];
    if (apq == 0) {
        return;
    }
    const double theta = (a[q][q] - a[p][p]) / (2 * apq);
    // The smaller root keeps the turn within 45 degrees. For diagonal 2, 2 and off-diagonal 1,
    // theta is 0, t is 1, and the diagonal becomes 1 and 3. Where theta squared overflows, 1 / (2
    // theta) is the limit.
    const double t = std::isfinite(theta * theta)
                         ? std::copysign(1.0, theta) / (std::abs(theta) + std::hypot(theta, 1.0))
                         : 1 / (2 * theta);
    const double c = 1 / std::sqrt(t * t + 1);
    const double s = t * c;
    for (int k = 0; k < 3; ++k) {
        const double akp = a[k][p], akq = a[k][q];
        a[k][p] = c * akp - s * akq;
        a[k][q] = s * akp + c * akq;
    }
    for (int k = 0; k < 3; ++k) {
        const double apk = a[p][k], aqk = a[q][k];
        a[p][k] = c * apk - s * aqk;
        a[q][k] = s * apk + c * aqk;
    }
    for (int k = 0; k < 3; ++k) {
        const double vkp = v[k][p], vkq = v[k][q];
        v[k][p] = c * vkp - s * vkq;
        v[k][q] = s * vkp + c * vkq;
    }
    // Set outright, so that no rounding remains there.
    a[p][q] = a[q][p] = 0;
}

}  // namespace

Eigensystem symmetricEigensystem(const Matrix3& matrix) {
    Matrix3 a = matrix;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < i; ++j) {
            // rotate reads whole rows and columns, but addOuterProduct fills only the upper
            // triangle.
            a[i][j] = a[j][i];
        }
    }
    Matrix3 v{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    for (int sweep = 0; sweep < MAX_SWEEPS; ++sweep) {
        const double off = offDiagonalSquares(a);
        // Relative to the diagonal, so the scale of the data does not matter.
        if (off == 0 || off <= 1e-32 * diagonalSquares(a)) {
            break;
        }
        rotate(a, v, 0, 1);
        rotate(a, v, 0, 2);
        rotate(a, v, 1, 2);
    }
    std::array<int, 3> order{0, 1, 2};
    // Sorts indices, which keeps each value with its column of v.
    std::sort(order.begin(), order.end(), [&](int i, int j) { return a[i][i] > a[j][j]; });
    Eigensystem result;
    for (int k = 0; k < 3; ++k) {
        const int i = order[k];
        result.values[k] = a[i][i];
        result.vectors[k] = {v[0][i], v[1][i], v[2][i]};
    }
    return result;
}

void addOuterProduct(Matrix3& sum, Vec3 v) {
    const std::array<double, 3> c{v.x, v.y, v.z};
    for (int i = 0; i < 3; ++i) {
        for (int j = i; j < 3; ++j) {
            sum[i][j] += c[i] * c[j];
        }
    }
}

}  // namespace analysis

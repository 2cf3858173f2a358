/*
 * Computes (JᵀJ)⁻¹ in the parameters from the Gram matrix of the family's columns and the small
 * matrices T and D. InverseNormalMatrix inverts the Gram matrix and T by Gauss–Jordan, then forms
 * JᵀJ and its inverse in the searched coordinates. It rejects a non-positive diagonal or a
 * condition estimate above 1e12, and scales the inverse by D on both sides. The helpers treat
 * every matrix as square, taking its size from the row count.
 */
#include "normal_matrix.h"

#include <algorithm>
#include <cmath>

namespace sorbix::report {
namespace {

constexpr long double SingularCondition = 1e12L;

Matrix Zeros(std::size_t p) {
    return Matrix(p, std::vector<long double>(p, 0));
}

Matrix Product(const Matrix& a, const Matrix& b) {
    Matrix c = Zeros(a.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < a.size(); ++j)
            for (std::size_t k = 0; k < a.size(); ++k)
                c[i][j] += a[i][k] * b[k][j];
    return c;
}

Matrix Transposed(const Matrix& a) {
    Matrix t = Zeros(a.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < a.size(); ++j)
            t[i][j] = a[j][i];
    return t;
}

// Gauss–Jordan with partial pivoting; nothing for a singular matrix.
std::optional<Matrix> Inverse(Matrix a) {
    const std::size_t p = a.size();
    Matrix inverse = Zeros(p);
    for (std::size_t i = 0; i < p; ++i)
        inverse[i][i] = 1;
    for (std::size_t column = 0; column < p; ++column) {
        // Rows are swapped to put the largest magnitude of the column on the diagonal; a zero or
        // non-finite pivot means singular. E.g. [[0, 1], [1, 0]] swaps its rows at column 0.
        std::size_t pivot = column;
        for (std::size_t row = column + 1; row < p; ++row)
            if (std::fabs(a[row][column]) > std::fabs(a[pivot][column]))
                pivot = row;
        if (!(a[pivot][column] != 0) || !std::isfinite(a[pivot][column]))
            return std::nullopt;
        std::swap(a[pivot], a[column]);
        std::swap(inverse[pivot], inverse[column]);
        const long double scale = a[column][column];
        for (std::size_t k = 0; k < p; ++k) {
            a[column][k] /= scale;
            inverse[column][k] /= scale;
        }
        // Eliminating above and below each pivot leaves a as the identity and inverse as a⁻¹ once
        // every column is done.
        for (std::size_t row = 0; row < p; ++row) {
            if (row == column)
                continue;
            const long double factor = a[row][column];
            for (std::size_t k = 0; k < p; ++k) {
                a[row][k] -= factor * a[column][k];
                inverse[row][k] -= factor * inverse[column][k];
            }
        }
    }
    return inverse;
}

// The largest eigenvalue of a small symmetric matrix, by Jacobi rotations.
long double LargestEigenvalue(Matrix a) {
    const std::size_t p = a.size();
    // At most 60 sweeps; each rotation zeroes a[i][j], and a sweep that finds every off-diagonal
    // entry already 0 ends the loop.
    for (int sweep = 0; sweep < 60; ++sweep) {
        long double off = 0;
        for (std::size_t i = 0; i < p; ++i)
            for (std::size_t j = i + 1; j < p; ++j)
                off += a[i][j] * a[i][j];
        if (!(off > 0))
            break;
        for (std::size_t i = 0; i < p; ++i)
            for (std::size_t j = i + 1; j < p; ++j) {
                if (a[i][j] == 0)
                    continue;
                // t is the smaller root of t² + 2θt − 1 = 0; e.g. [[2, 1], [1, 2]] gives θ = 0, t
                // = 1, c = s = 1/√2 and a diagonal of 1 and 3.
                const long double theta = (a[j][j] - a[i][i]) / (2 * a[i][j]);
                const long double t =
                    (theta >= 0 ? 1 : -1) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
                const long double c = 1 / std::sqrt(t * t + 1);
                const long double s = t * c;
                for (std::size_t k = 0; k < p; ++k) {
                    const long double ki = a[k][i], kj = a[k][j];
                    a[k][i] = c * ki - s * kj;
                    a[k][j] = s * ki + c * kj;
                }
                for (std::size_t k = 0; k < p; ++k) {
                    const long double ik = a[i][k], jk = a[j][k];
                    a[i][k] = c * ik - s * jk;
                    a[j][k] = s * ik + c * jk;
                }
            }
    }
    // The largest starts at 0, so a matrix with no positive diagonal entry gives 0.
    long double largest = 0;
    for (std::size_t i = 0; i < p; ++i)
        largest = std::max(largest, a[i][i]);
    return largest;
}

Matrix Scaled(const Matrix& a, const std::vector<long double>& scale) {
    Matrix s = a;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < a.size(); ++j)
            s[i][j] *= scale[i] * scale[j];
    return s;
}

} // namespace

std::optional<Matrix> InverseNormalMatrix(const Matrix& columns, const Matrix& t,
                                          const std::vector<long double>& d) {
    const std::size_t p = columns.size();
    Matrix gram = Zeros(p);
    // Each column holds one value per point; G̃_ij is the dot product of columns i and j.
    for (std::size_t i = 0; i < p; ++i)
        for (std::size_t j = 0; j < p; ++j)
            for (std::size_t k = 0; k < columns[i].size(); ++k)
                gram[i][j] += columns[i][k] * columns[j][k];
    const std::optional<Matrix> gramInverse = Inverse(gram);
    const std::optional<Matrix> tInverse = Inverse(t);
    if (!gramInverse || !tInverse)
        return std::nullopt;
    // In the searched coordinates v: JᵀJ = Tᵀ·G̃·T and its inverse T⁻¹·G̃⁻¹·T⁻ᵀ.
    const Matrix normal = Product(Transposed(t), Product(gram, t));
    const Matrix inverse = Product(*tInverse, Product(*gramInverse, Transposed(*tInverse)));
    std::vector<long double> down(p), up(p);
    for (std::size_t i = 0; i < p; ++i) {
        if (!(normal[i][i] > 0) || !(inverse[i][i] > 0))
            return std::nullopt;
        // down scales JᵀJ to a unit diagonal; up scales the inverse so it is exactly the inverse
        // of that scaled matrix, making the product of the two largest eigenvalues λmax/λmin of
        // the scaled JᵀJ.
        down[i] = 1 / std::sqrt(normal[i][i]);
        up[i] = std::sqrt(normal[i][i]);
    }
    // The condition number of the column-scaled JᵀJ, the same in θ as in v; both largest
    // eigenvalues are well determined, where the smallest of JᵀJ itself would not be.
    const long double condition =
        LargestEigenvalue(Scaled(normal, down)) * LargestEigenvalue(Scaled(inverse, up));
    // The negated test also rejects a NaN condition.
    if (!(condition <= SingularCondition))
        return std::nullopt;
    // With J_θ = J̃·T·D⁻¹, (J_θᵀJ_θ)⁻¹ = D·T⁻¹·G̃⁻¹·T⁻ᵀ·D, hence scaling by d on both sides.
    return Scaled(inverse, d);
}

} // namespace sorbix::report

#pragma once

#include <optional>
#include <vector>

namespace sorbix::report {

using Matrix = std::vector<std::vector<long double>>;

// The inverse of JᵀJ for the Jacobian J_θ = J̃·T·D⁻¹ of a fit, where J̃'s columns are the
// well-conditioned ones the fit's family gives (a derivative less its part along φ), T the
// small matrix that puts that part back and D the diagonal of ∂θ_j/∂v_j from the searched
// coordinates v to the parameters θ. Working from J̃ keeps digits that JᵀJ formed from the
// nearly parallel columns of a fit near its limit would lose. Nothing when JᵀJ is singular:
// the condition number of its column-scaled form above 1e12, or not positive definite.
// No library on both systems offers the few 3×3 steps this takes, hence by hand.
std::optional<Matrix> InverseNormalMatrix(const Matrix& columns, const Matrix& t,
                                          const std::vector<long double>& d);

} // namespace sorbix::report

#pragma once

#include <cmath>
#include <concepts>

namespace Geometry {

// The one absolute tolerance of every approximate comparison.
inline constexpr double tolerance = 1e-8;

inline bool isApproxZero(double x, double tol = tolerance) {
    return std::abs(x) <= tol;
}
inline bool approxEquals(double a, double b, double tol = tolerance) {
    return std::abs(a - b) <= tol;
}
// 0 within the tolerance, else +1 when a is greater and -1 when it is smaller.
inline int approxCompare(double a, double b, double tol = tolerance) {
    if (approxEquals(a, b, tol)) {
        return 0;
    }
    return a > b ? 1 : -1;
}

// Values whose every stored coordinate can be compared within a tolerance.
template <class T>
concept ApproxEq = requires(const T& a, const T& b, double tol) {
    { a.approxEquals(b, tol) } -> std::convertible_to<bool>;
    { a.approxEquals(b) } -> std::convertible_to<bool>;
};

} // namespace Geometry

/*
 * A closed interval of doubles whose min may exceed max, which marks it as empty. The null
 * sentinel is inverted and infinite spans everything, so null absorbs any range under intersection
 * and infinite leaves it unchanged.
 */
#pragma once

#include "geometry/Approx.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>

namespace Geometry {

struct Range {
    double min = 0;
    double max = 0;

    static const Range null;     // +inf ... -inf
    static const Range infinite; // -inf ... +inf

    // Negative for an inverted range; null gives -inf.
    constexpr double length() const { return max - min; }
    // min exceeds max by more than the tolerance.
    constexpr bool isEmpty() const { return min - max > tolerance; }
    // May be empty.
    constexpr Range intersection(Range with) const {
        // {0, 5} with {3, 8} gives {3, 5}; disjoint {0, 1} and {2, 3} give the inverted {2, 1},
        // which isEmpty reports.
        return {std::max(min, with.min), std::min(max, with.max)};
    }
    constexpr Range offset(double by) const { return {min + by, max + by}; }
    // Interpolates between the ends: at 0 gives min, at 1 gives max; {2, 6} at 0.5 gives 4.
    constexpr double value(double at) const { return min + (max - min) * at; }

    bool approxEquals(const Range& other, double tol = tolerance) const {
        return Geometry::approxEquals(min, other.min, tol) &&
               Geometry::approxEquals(max, other.max, tol);
    }
    friend constexpr bool operator==(Range, Range) = default;
};

inline constexpr Range Range::null{std::numeric_limits<double>::infinity(),
                                   -std::numeric_limits<double>::infinity()};
inline constexpr Range Range::infinite{-std::numeric_limits<double>::infinity(),
                                       std::numeric_limits<double>::infinity()};

} // namespace Geometry

template <> struct std::hash<Geometry::Range> {
    std::size_t operator()(const Geometry::Range& r) const noexcept {
        // Maps both zeros to 0 because the defaulted equality treats 0 and -0 as equal; the factor
        // 31 makes the hash depend on order, so {1, 2} and {2, 1} usually hash apart.
        const auto h = [](double v) { return v == 0 ? std::size_t{0} : std::hash<double>{}(v); };
        return h(r.min) * 31 + h(r.max);
    }
};

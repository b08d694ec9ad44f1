/*
 * Holds a width and a height, compares them exactly or within the shared tolerance, and hashes
 * them so sizes can key unordered containers.
 */
#pragma once

#include "geometry/Approx.h"

#include <algorithm>
#include <cstddef>
#include <functional>

namespace Geometry {

struct Size {
    double width = 0;
    double height = 0;

    constexpr double maxSide() const { return std::max(width, height); }
    constexpr double minSide() const { return std::min(width, height); }

    bool approxEquals(const Size& other, double tol = tolerance) const {
        return Geometry::approxEquals(width, other.width, tol) &&
               Geometry::approxEquals(height, other.height, tol);
    }
    friend constexpr bool operator==(Size, Size) = default;
};

} // namespace Geometry

template <> struct std::hash<Geometry::Size> {
    std::size_t operator()(const Geometry::Size& s) const noexcept {
        // Both zeros hash to 0, so 0.0 and -0.0, which the defaulted == treats as equal, land in
        // the same bucket.
        const auto h = [](double v) { return v == 0 ? std::size_t{0} : std::hash<double>{}(v); };
        return h(s.width) * 31 + h(s.height);
    }
};

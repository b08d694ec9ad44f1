/*
 * A 2D displacement with polar construction, length and direction queries, normalisation that
 * returns zero for near-zero vectors, and component-wise arithmetic.
 */
#pragma once

#include "geometry/Approx.h"
#include "geometry/Rad.h"

#include <cmath>

namespace Geometry {

struct Vec {
    double x = 0;
    double y = 0;

    static const Vec zero;

    // length * (cos, sin).
    static Vec fromAngle(Rad angle, double length = 1) {
        return {length * std::cos(angle.rad), length * std::sin(angle.rad)};
    }

    double length() const { return std::sqrt(x * x + y * y); }
    constexpr double lengthSquared() const { return x * x + y * y; }
    // Rad::atan2 takes y first, so {0, -1} gives -pi/2.
    Rad angle() const { return Rad::atan2(y, x); }
    // The zero vector when the length is within the tolerance of 0.
    Vec normalized() const {
        const double l = length();
        // Dividing by so small a length would turn rounding noise into a full unit direction;
        // {3e-9, 0} returns zero instead.
        if (isApproxZero(l)) {
            return {};
        }
        return {x / l, y / l};
    }
    // Scales the normalised vector, so a zero or near-zero vector stays zero for any l; {3, 4}
    // with 10 gives {6, 8}.
    Vec withLength(double l) const {
        const Vec n = normalized();
        return {n.x * l, n.y * l};
    }
    // Same length, new direction.
    Vec rotatedTo(Rad angle) const { return fromAngle(angle, length()); }
    // A quarter turn counter-clockwise.
    constexpr Vec perpendicular() const { return {-y, x}; }

    bool approxEquals(const Vec& other, double tol = tolerance) const {
        return Geometry::approxEquals(x, other.x, tol) && Geometry::approxEquals(y, other.y, tol);
    }

    constexpr Vec operator-() const { return {-x, -y}; }
    // The compound forms change the vector in place and return *this so they can be chained.
    constexpr Vec& operator+=(Vec v) {
        x += v.x;
        y += v.y;
        return *this;
    }
    constexpr Vec& operator-=(Vec v) {
        x -= v.x;
        y -= v.y;
        return *this;
    }
    friend constexpr Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec operator*(Vec v, double s) { return {v.x * s, v.y * s}; }
    friend constexpr Vec operator*(double s, Vec v) { return {v.x * s, v.y * s}; }
    friend constexpr Vec operator/(Vec v, double s) { return {v.x / s, v.y / s}; }
    // Exact component comparison; use approxEquals where arithmetic rounding matters.
    friend constexpr bool operator==(Vec, Vec) = default;
};

inline constexpr Vec Vec::zero{0, 0};

} // namespace Geometry

/*
 * A plain 2D position with value semantics: distances, midpoint and interpolation, and arithmetic
 * against Vec, where subtracting two points gives the Vec between them and adding a Vec moves a
 * point.
 */
#pragma once

#include "geometry/Approx.h"
#include "geometry/Vec.h"

#include <cmath>

namespace Geometry {

struct Point {
    double x = 0;
    double y = 0;

    static const Point zero;

    double distance(Point to) const { return std::sqrt(distanceSquared(to)); }
    // Skips the square root, and squared distances order points the same as distances do; from (0,
    // 0) to (3, 4) this gives 25, and distance gives 5.
    constexpr double distanceSquared(Point to) const {
        const double dx = to.x - x;
        const double dy = to.y - y;
        return dx * dx + dy * dy;
    }
    constexpr Point midpoint(Point with) const { return {(x + with.x) / 2, (y + with.y) / 2}; }
    // self + (other - self) * t.
    constexpr Point lerp(Point other, double t) const {
        // t = 0 gives self, t = 1 gives other, and values outside [0, 1] extrapolate; from (0, 0)
        // to (10, 20) with t = 0.25 this gives (2.5, 5).
        return {x + (other.x - x) * t, y + (other.y - y) * t};
    }
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y); }
    constexpr Vec toVec() const { return {x, y}; }

    // Each coordinate is checked on its own against tol, so the accepted region is a square around
    // the point, not a circle.
    bool approxEquals(const Point& other, double tol = tolerance) const {
        return Geometry::approxEquals(x, other.x, tol) && Geometry::approxEquals(y, other.y, tol);
    }

    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point& operator+=(Vec v) {
        x += v.x;
        y += v.y;
        return *this;
    }
    constexpr Point& operator-=(Vec v) {
        x -= v.x;
        y -= v.y;
        return *this;
    }
    friend constexpr Point operator+(Point p, Vec v) { return {p.x + v.x, p.y + v.y}; }
    friend constexpr Point operator-(Point p, Vec v) { return {p.x - v.x, p.y - v.y}; }
    // The vector from b to a.
    friend constexpr Vec operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point p, double s) { return {p.x * s, p.y * s}; }
    friend constexpr Point operator*(double s, Point p) { return {p.x * s, p.y * s}; }
    friend constexpr Point operator/(Point p, double s) { return {p.x / s, p.y / s}; }
    // Exact comparison of both coordinates, unlike approxEquals.
    friend constexpr bool operator==(Point, Point) = default;
};

inline constexpr Point Point::zero{0, 0};

} // namespace Geometry

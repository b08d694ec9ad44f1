/*
 * A circle held as a centre point and a radius, with setters that return modified copies, a
 * containment test that allows the shared tolerance, and two equalities: exact member by member,
 * or within a tolerance.
 */
#pragma once

#include "geometry/Approx.h"
#include "geometry/Point.h"

namespace Geometry {

struct Circle {
    Point center;
    double radius = 0;

    constexpr double diameter() const { return 2 * radius; }
    // Distance from the centre at most the radius, with the tolerance.
    bool contains(Point p) const { return center.distance(p) <= radius + tolerance; }

    // Each with... method builds a new circle and leaves this one unchanged, so calls chain, as in
    // c.withCenterX(1).withRadius(2).
    constexpr Circle withCenter(Point c) const { return {c, radius}; }
    constexpr Circle withCenterX(double x) const { return {{x, center.y}, radius}; }
    constexpr Circle withCenterY(double y) const { return {{center.x, y}, radius}; }
    constexpr Circle withRadius(double r) const { return {center, r}; }

    bool approxEquals(const Circle& other, double tol = tolerance) const {
        return center.approxEquals(other.center, tol) &&
               Geometry::approxEquals(radius, other.radius, tol);
    }
    friend constexpr bool operator==(const Circle&, const Circle&) = default;
};

} // namespace Geometry

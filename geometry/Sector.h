#pragma once

#include "geometry/Approx.h"
#include "geometry/Circle.h"
#include "geometry/Point.h"
#include "geometry/Rad.h"

namespace Geometry {

// A slice of a circle: from startAngle, sweeping by the signed angle.
struct Sector {
    Circle circle;
    Rad startAngle;
    Rad angle;

    // The whole circle: start 0, sweep 2pi.
    static constexpr Sector of(Circle circle) { return {circle, Rad::zero, Rad::twoPi}; }

    constexpr Sector withCenter(Point c) const { return {circle.withCenter(c), startAngle, angle}; }
    constexpr Sector withCircle(Circle c) const { return {c, startAngle, angle}; }
    constexpr Sector withStartAngle(Rad s) const { return {circle, s, angle}; }
    constexpr Sector withAngle(Rad a) const { return {circle, startAngle, a}; }

    // Inside the circle and within the arc's angles, with the tolerance; an arc that crosses
    // angle 0 is handled as two pieces.
    bool contains(Point p) const;

    bool approxEquals(const Sector& other, double tol = tolerance) const {
        return circle.approxEquals(other.circle, tol) &&
               startAngle.approxEquals(other.startAngle, tol) &&
               angle.approxEquals(other.angle, tol);
    }
    friend constexpr bool operator==(const Sector&, const Sector&) = default;
};

} // namespace Geometry

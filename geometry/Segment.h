#pragma once

#include "geometry/Approx.h"
#include "geometry/Point.h"
#include "geometry/Rad.h"
#include "geometry/Vec.h"

namespace Geometry {

struct Segment {
    Point p;
    Point q;

    // Direction from p to q.
    Rad angle() const { return (q - p).angle(); }
    double length() const { return p.distance(q); }
    // p + (q - p) t.
    constexpr Point point(double at) const { return p.lerp(q, at); }
    constexpr Segment reversed() const { return {q, p}; }
    constexpr Segment offset(Vec by) const { return {p + by, q + by}; }
    // From p to the point at 1 - f.
    constexpr Segment trimmed(double byFraction) const { return {p, point(1 - byFraction)}; }

    bool approxEquals(const Segment& other, double tol = tolerance) const {
        return p.approxEquals(other.p, tol) && q.approxEquals(other.q, tol);
    }
    friend constexpr bool operator==(const Segment&, const Segment&) = default;
};

} // namespace Geometry

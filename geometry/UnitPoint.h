/*
 * Expresses a position as fractions of a rectangle's extent and converts between absolute points
 * and those fractions, with named constants for the corners, edge midpoints and centre.
 */
#pragma once

#include "geometry/Approx.h"
#include "geometry/Point.h"
#include "geometry/Rect.h"

namespace Geometry {

// Fractions of a rectangle's width and height; 0 is the left and the bottom edge.
struct UnitPoint {
    double x = 0;
    double y = 0;

    static const UnitPoint zero, one;
    static const UnitPoint bottomLeft, left, topLeft, bottom, center, top, bottomRight, right,
        topRight;

    // Inverse of point(): each coordinate's offset from x0 or y0 over that axis's span, so (1, 1)
    // in {-1, 0, 3, 2} gives (2/4, 1/2), the centre.
    static constexpr UnitPoint of(Point point, const Rect& in) {
        return {(point.x - in.x0) / (in.x1 - in.x0), (point.y - in.y0) / (in.y1 - in.y0)};
    }
    // Linear interpolation per axis; fractions outside 0 to 1 give points outside the rectangle,
    // and y 1 is the top edge because y points up.
    constexpr Point point(const Rect& in) const {
        return {in.x0 + (in.x1 - in.x0) * x, in.y0 + (in.y1 - in.y0) * y};
    }

    bool approxEquals(const UnitPoint& other, double tol = tolerance) const {
        return Geometry::approxEquals(x, other.x, tol) && Geometry::approxEquals(y, other.y, tol);
    }
    friend constexpr bool operator==(UnitPoint, UnitPoint) = default;
};

inline constexpr UnitPoint UnitPoint::zero{0, 0};
inline constexpr UnitPoint UnitPoint::one{1, 1};
inline constexpr UnitPoint UnitPoint::bottomLeft{0, 0};
inline constexpr UnitPoint UnitPoint::left{0, 0.5};
inline constexpr UnitPoint UnitPoint::topLeft{0, 1};
inline constexpr UnitPoint UnitPoint::bottom{0.5, 0};
inline constexpr UnitPoint UnitPoint::center{0.5, 0.5};
inline constexpr UnitPoint UnitPoint::top{0.5, 1};
inline constexpr UnitPoint UnitPoint::bottomRight{1, 0};
inline constexpr UnitPoint UnitPoint::right{1, 0.5};
inline constexpr UnitPoint UnitPoint::topRight{1, 1};

} // namespace Geometry

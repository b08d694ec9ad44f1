#pragma once

#include "geometry/Affine.h"
#include "geometry/Approx.h"
#include "geometry/Point.h"
#include "geometry/Size.h"
#include "geometry/Vec.h"

#include <array>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <utility>

namespace Geometry {

// Two corners; empty when a minimum exceeds its maximum. y points up, so y1 is the top.
struct Rect {
    double x0 = 0;
    double y0 = 0;
    double x1 = 0;
    double y1 = 0;

    static const Rect zero;
    // The neutral element of union: what the bounding box of nothing is.
    static const Rect null;

    static constexpr Rect withOrigin(Point origin, Size size) {
        return {origin.x, origin.y, origin.x + size.width, origin.y + size.height};
    }
    static constexpr Rect withCenter(Point center, Size size) {
        return {center.x - size.width / 2, center.y - size.height / 2, center.x + size.width / 2,
                center.y + size.height / 2};
    }
    // Rect::null for no points.
    static Rect boundingBox(std::span<const Point> points);
    static Rect boundingBox(std::initializer_list<Point> points) {
        return boundingBox(std::span<const Point>(points.begin(), points.size()));
    }

    constexpr double width() const { return x1 - x0; }
    constexpr double height() const { return y1 - y0; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr Point origin() const { return {x0, y0}; }
    constexpr Point center() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }

    // (x0, y0), (x1, y0), (x1, y1), (x0, y1).
    constexpr std::array<Point, 4> vertices() const {
        return {Point{x0, y0}, Point{x1, y0}, Point{x1, y1}, Point{x0, y1}};
    }
    constexpr Rect offset(Vec by) const { return {x0 + by.x, y0 + by.y, x1 + by.x, y1 + by.y}; }
    constexpr double perimeter() const { return 2 * (width() + height()); }

    // Inclusive, with the tolerance on every edge.
    constexpr bool contains(Point p) const {
        return p.x >= x0 - tolerance && p.x <= x1 + tolerance && p.y >= y0 - tolerance &&
               p.y <= y1 + tolerance;
    }
    constexpr bool isEmpty() const { return x0 - x1 > tolerance || y0 - y1 > tolerance; }
    constexpr Rect unionWith(const Rect& other) const {
        return {x0 < other.x0 ? x0 : other.x0, y0 < other.y0 ? y0 : other.y0,
                x1 > other.x1 ? x1 : other.x1, y1 > other.y1 ? y1 : other.y1};
    }
    // Absent when the overlap is empty beyond the tolerance; rectangles that only touch give a
    // degenerate rectangle.
    std::optional<Rect> intersection(const Rect& other) const;
    bool intersects(const Rect& other) const { return intersection(other).has_value(); }

    constexpr Rect movedToOrigin(Point origin) const { return withOrigin(origin, size()); }
    constexpr Rect movedToCenter(Point center) const { return withCenter(center, size()); }
    constexpr Rect inset(double dx, double dy) const {
        return {x0 + dx, y0 + dy, x1 - dx, y1 - dy};
    }
    constexpr Rect inset(double d) const { return inset(d, d); }
    // Side by side: x0 ... x0 + width f and that x ... x1.
    constexpr std::pair<Rect, Rect> split(double fraction) const {
        const double x = x0 + (x1 - x0) * fraction;
        return {Rect{x0, y0, x, y1}, Rect{x, y0, x1, y1}};
    }
    // The bounding box of the four mapped corners; an empty rectangle stays Rect::null.
    Rect transformed(const Affine& by) const;

    bool approxEquals(const Rect& other, double tol = tolerance) const {
        return Geometry::approxEquals(x0, other.x0, tol) &&
               Geometry::approxEquals(y0, other.y0, tol) &&
               Geometry::approxEquals(x1, other.x1, tol) &&
               Geometry::approxEquals(y1, other.y1, tol);
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

inline constexpr Rect Rect::zero{0, 0, 0, 0};
inline constexpr Rect Rect::null{
    std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};

} // namespace Geometry

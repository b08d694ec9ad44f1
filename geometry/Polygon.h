#pragma once

#include "geometry/Point.h"
#include "geometry/Rect.h"
#include "geometry/Vec.h"

#include <array>
#include <concepts>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

namespace Geometry {

// A closed polygon: its ordered corners, a translated copy and the perimeter including the
// closing edge. Rect, GenericPolygon and Triangle all are.
template <class T>
concept Polygon = requires(const T& p, Vec v) {
    { p.vertices() } -> std::ranges::random_access_range;
    { p.offset(v) } -> std::same_as<T>;
    { p.perimeter() } -> std::convertible_to<double>;
};

// Sum of the edge lengths, closing edge included.
double perimeterOf(std::span<const Point> vertices);

class GenericPolygon {
public:
    GenericPolygon() = default;
    explicit GenericPolygon(std::vector<Point> vertices) : vertices_(std::move(vertices)) {}
    template <Polygon P> static GenericPolygon from(const P& polygon) {
        const auto& v = polygon.vertices();
        return GenericPolygon(std::vector<Point>(v.begin(), v.end()));
    }

    const std::vector<Point>& vertices() const { return vertices_; }
    GenericPolygon offset(Vec by) const;
    double perimeter() const { return perimeterOf(vertices_); }

private:
    std::vector<Point> vertices_;
};

class Triangle {
public:
    constexpr Triangle(Point a, Point b, Point c) : vertices_{a, b, c} {}

    constexpr const std::array<Point, 3>& vertices() const { return vertices_; }
    constexpr Triangle offset(Vec by) const {
        return {vertices_[0] + by, vertices_[1] + by, vertices_[2] + by};
    }
    double perimeter() const { return perimeterOf(vertices_); }

private:
    std::array<Point, 3> vertices_;
};

static_assert(Polygon<Rect> && Polygon<GenericPolygon> && Polygon<Triangle>);

} // namespace Geometry

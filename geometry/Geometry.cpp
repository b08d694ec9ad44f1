/*
 * Out-of-line members for rectangles, sectors and polygons. Rect::transformed builds its result
 * from boundingBox over the mapped corners. Sector::contains tests the radius first and then the
 * angle, with tolerances.
 */
#include "geometry/Polygon.h"
#include "geometry/Rect.h"
#include "geometry/Sector.h"

#include <algorithm>
#include <cmath>

namespace Geometry {

// With no points, the result is Rect::null unchanged.
Rect Rect::boundingBox(std::span<const Point> points) {
    Rect box = Rect::null;
    for (const Point& p : points) {
        box.x0 = std::min(box.x0, p.x);
        box.y0 = std::min(box.y0, p.y);
        box.x1 = std::max(box.x1, p.x);
        box.y1 = std::max(box.y1, p.y);
    }
    return box;
}

// The overlap takes the larger low edges and the smaller high edges. When that is empty, there is
// no intersection.
std::optional<Rect> Rect::intersection(const Rect& other) const {
    const Rect r{std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1),
                 std::min(y1, other.y1)};
    if (r.isEmpty()) {
        return std::nullopt;
    }
    return r;
}

Rect Rect::transformed(const Affine& by) const {
    // Mapping the corners of an empty rectangle would invent an extent (or NaN for Rect::null).
    if (isEmpty()) {
        return Rect::null;
    }
    const auto corners = vertices();
    const std::array<Point, 4> mapped{by.apply(corners[0]), by.apply(corners[1]),
                                      by.apply(corners[2]), by.apply(corners[3])};
    // The result bounds the four mapped corners, so rotating a unit square by a quarter of π gives
    // a box about 1.414 wide.
    return boundingBox(mapped);
}

bool Sector::contains(Point p) const {
    if (!circle.contains(p)) {
        return false;
    }
    // A sweep of a full turn or more in either direction covers every angle.
    if (std::abs(angle.rad) >= Rad::twoPi.rad - tolerance) {
        return true;
    }
    const Rad end = startAngle + angle;
    // A negative sweep is swapped so that s is always the counterclockwise start. After
    // normalizing, s > e means the sector crosses the point where normalized angles wrap, so the
    // test becomes "past s or before e".
    const double s = (angle.rad >= 0 ? startAngle : end).normalized().rad;
    const double e = (angle.rad >= 0 ? end : startAngle).normalized().rad;
    const double f = Rad::atan2(p.y - circle.center.y, p.x - circle.center.x).normalized().rad;
    if (s <= e) {
        return approxCompare(s, f) <= 0 && approxCompare(f, e) <= 0;
    }
    return approxCompare(f, s) >= 0 || approxCompare(f, e) <= 0;
}

// Closed: the last vertex connects back to the first. Zero or one vertex gives 0.
double perimeterOf(std::span<const Point> vertices) {
    double sum = 0;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        sum += vertices[i].distance(vertices[(i + 1) % vertices.size()]);
    }
    return sum;
}

GenericPolygon GenericPolygon::offset(Vec by) const {
    std::vector<Point> moved;
    moved.reserve(vertices_.size());
    for (const Point& p : vertices_) {
        moved.push_back(p + by);
    }
    return GenericPolygon(std::move(moved));
}

} // namespace Geometry

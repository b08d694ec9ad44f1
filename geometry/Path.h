#pragma once

#include "geometry/Affine.h"
#include "geometry/Approx.h"
#include "geometry/Point.h"
#include "geometry/Rad.h"
#include "geometry/Rect.h"

#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace Geometry {

// An outline made of subpaths, as the drawing backends take it. Every element after the first
// of a subpath continues from the current point; an arc always starts at the current point (the
// path adds the move or line to its start itself), and an ellipse is a closed subpath of its own.
class Path {
public:
    struct MoveTo {
        Point to;
        friend bool operator==(const MoveTo&, const MoveTo&) = default;
    };
    struct LineTo {
        Point to;
        friend bool operator==(const LineTo&, const LineTo&) = default;
    };
    struct QuadTo {
        Point control;
        Point to;
        friend bool operator==(const QuadTo&, const QuadTo&) = default;
    };
    struct CubicTo {
        Point control1;
        Point control2;
        Point to;
        friend bool operator==(const CubicTo&, const CubicTo&) = default;
    };
    // From the current point (which lies at startAngle on the circle), sweeping by the signed
    // angle: positive is counter-clockwise with y up.
    struct Arc {
        Point center;
        double radius = 0;
        Rad startAngle;
        Rad sweep;
        Point end() const;
        friend bool operator==(const Arc&, const Arc&) = default;
    };
    // Inscribed in the rectangle; starts and ends at its right-middle point, counter-clockwise.
    struct Ellipse {
        Rect rect;
        friend bool operator==(const Ellipse&, const Ellipse&) = default;
    };
    struct Close {
        friend bool operator==(const Close&, const Close&) = default;
    };
    using Element = std::variant<MoveTo, LineTo, QuadTo, CubicTo, Arc, Ellipse, Close>;

    Path() = default;
    static Path rect(const Rect& r);
    static Path ellipse(const Rect& in);
    static Path polygon(std::span<const Point> vertices);

    void moveTo(Point p);
    // Without a current point it starts a subpath there.
    void lineTo(Point p);
    void quadTo(Point control, Point to);
    void cubicTo(Point control1, Point control2, Point to);
    // From startAngle to endAngle; clockwise false turns counter-clockwise (y up). As with the
    // usual drawing backends the angle turned lies in [0, 2pi) in the chosen direction, and a
    // full turn when the two angles are 2pi or more apart.
    void addArc(Point center, double radius, Rad startAngle, Rad endAngle, bool clockwise);
    // From startAngle sweeping by the signed angle.
    void addArc(Point center, double radius, Rad startAngle, Rad sweep);
    void addEllipse(const Rect& in);
    void addRect(const Rect& r);
    void addPath(const Path& other);
    void close();

    bool isEmpty() const { return elements_.empty(); }
    const std::vector<Element>& elements() const { return elements_; }
    std::optional<Point> currentPoint() const { return current_; }

    // A copy through the map. Arcs and ellipses stay arcs and ellipses under maps that keep them
    // round or axis-aligned; under any other map they become cubic curves.
    Path transformed(const Affine& by) const;
    // Arcs and ellipses replaced by cubic curves (at most a quarter turn each).
    Path withCurvesOnly() const;
    // Tight box of the outline (curves by their extremes, not their control points);
    // Rect::null for an empty path.
    Rect boundingBox() const;

    bool approxEquals(const Path& other, double tol = tolerance) const;
    friend bool operator==(const Path&, const Path&) = default;

private:
    std::vector<Element> elements_;
    std::optional<Point> current_;
    std::optional<Point> subpathStart_;
};

} // namespace Geometry

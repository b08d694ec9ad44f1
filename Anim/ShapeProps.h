#pragma once

#include "Anim/PixelSpace.h"
#include "Anim/Shape.h"
#include "geometry/Color.h"
#include "geometry/LineStyle.h"
#include "geometry/Path.h"

#include <concepts>
#include <optional>

namespace Anim {

using OptionalColor = std::optional<Geometry::DynamicColor>;

// What a path is drawn with. An absent colour is not drawn; the line width and dash are in view
// points.
struct PathProps {
    OptionalColor fillColor{};
    OptionalColor strokeColor{};
    double lineWidth = 1;
    Geometry::LineCap lineCap = Geometry::LineCap::butt;
    std::optional<Geometry::LineDash> lineDash{};
    friend bool operator==(const PathProps&, const PathProps&) = default;
};

// A style record the renderer can draw a path with.
template <class T>
concept IntoPathProps = requires(const T& props) {
    { props.pathProps() } -> std::convertible_to<PathProps>;
};

struct SegmentProps {
    OptionalColor color{};
    double lineWidth = 1;
    Geometry::LineCap lineCap = Geometry::LineCap::butt;
    std::optional<Geometry::LineDash> lineDash{};

    // Stroked only.
    PathProps pathProps() const { return {std::nullopt, color, lineWidth, lineCap, lineDash}; }
    friend bool operator==(const SegmentProps&, const SegmentProps&) = default;
};

struct SectorProps {
    OptionalColor fillColor{};
    OptionalColor strokeColor{};
    double lineWidth = 1;
    Geometry::LineCap lineCap = Geometry::LineCap::butt;
    double alpha = 1;

    PathProps pathProps() const { return {fillColor, strokeColor, lineWidth, lineCap, {}}; }
    friend bool operator==(const SectorProps&, const SectorProps&) = default;
};

// Shared by reference between a circle shape and whoever styles it.
struct CircleProps {
    OptionalColor fillColor{};
    OptionalColor strokeColor{};
    double lineWidth = 1;
    Geometry::LineCap lineCap = Geometry::LineCap::butt;
    double alpha = 1;

    PathProps pathProps() const { return {fillColor, strokeColor, lineWidth, lineCap, {}}; }
    friend bool operator==(const CircleProps&, const CircleProps&) = default;
};

// tipHeight and tipBase are in the arrow's local units.
struct ArrowProps {
    OptionalColor fillColor{};
    OptionalColor strokeColor{};
    double lineWidth = 1;
    Geometry::LineCap lineCap = Geometry::LineCap::butt;
    double tipHeight = 6;
    double tipBase = 6;

    // The engine's default arrow: label-coloured, its head 6 units long and wide.
    static ArrowProps standard();
    PathProps pathProps() const { return {fillColor, strokeColor, lineWidth, lineCap, {}}; }
    friend bool operator==(const ArrowProps&, const ArrowProps&) = default;
};

// A dot with an optional halo behind it (drawn when outerRadius > 0). Radii, widths and the touch
// radius are in view points.
struct PointProps {
    double radius = 5;
    OptionalColor fillColor{};
    OptionalColor strokeColor{};
    double lineWidth = 1;
    Geometry::LineCap lineCap = Geometry::LineCap::butt;
    double sensitiveRadius = 20;
    double outerRadius = 0;
    OptionalColor outerFillColor{};
    OptionalColor outerStrokeColor{};
    double outerLineWidth = 0;
    double alpha = 1;
    friend bool operator==(const PointProps&, const PointProps&) = default;
};

// Ticks of a number line; height in local units, width in view points.
struct TickProps {
    OptionalColor color{};
    OptionalColor fillColor{};
    double lineWidth = 1;
    double height = 5;
    Geometry::LineCap lineCap = Geometry::LineCap::butt;
    friend bool operator==(const TickProps&, const TickProps&) = default;
};

// Sizes in view points.
struct FractionProps {
    double alpha = 1;
    double lineWidth = 1;
    double spacing = 2;
    double wholeSpacing = 4;
    Geometry::DynamicColor color{Geometry::Color::black, Geometry::Color::white};
    double minLineLength = 0;
    friend bool operator==(const FractionProps&, const FractionProps&) = default;
};

enum class CircumferenceKind { circle, rectangle };

// padding in the outline's local units.
struct CircumferenceProps {
    OptionalColor fillColor{};
    OptionalColor strokeColor{};
    double lineWidth = 2;
    Geometry::LineCap lineCap = Geometry::LineCap::round;
    double padding = 2;
    CircumferenceKind shape = CircumferenceKind::rectangle;
    double alpha = 1;

    PathProps pathProps() const { return {fillColor, strokeColor, lineWidth, lineCap, {}}; }
    friend bool operator==(const CircumferenceProps&, const CircumferenceProps&) = default;
};

// The outline of a shape in view points for the frame's pixel space.
class IntoPath {
public:
    virtual ~IntoPath() = default;
    virtual Geometry::Path path(const PixelSpace& space) = 0;
};

// A shape drawn as one path with one style.
class ShapePathWithProps : public IntoPath {
public:
    virtual PathProps pathProps() const = 0;
};

// Local units to view points: the shape's world map, then the pixel space's.
Geometry::Affine pathAffine(Shape& shape, const PixelSpace& space);

} // namespace Anim

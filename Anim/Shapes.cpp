/*
 * Implements the drawable shapes' geometry: bounding boxes in local units, outlines in view
 * points, clones, hit tests and dragging. Most outlines are built in local units and then mapped
 * with pathAffine, the world transform followed by the pixel space's map. CircleShape instead maps
 * its centre and radius separately so that it stays round. Every boundingBox joins the shape's own
 * box with its children's through withChildren. PathShape's copySelf and restore pass its outline,
 * style and alpha through a private record, so restore accepts only a record that
 * PathShape::copySelf made.
 */
#include "Anim/Shapes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Anim {

using Geometry::Path;
using Geometry::Point;
using Geometry::Rect;
using Geometry::Vec;

Geometry::Affine pathAffine(Shape& shape, const PixelSpace& space) {
    return space.affine() * shape.worldTransform().affine();
}

ArrowProps ArrowProps::standard() {
    const Geometry::DynamicColor label = Geometry::semanticColor(Geometry::SemanticColor::label);
    // Both colours are the label colour, so the head is filled as well as stroked; the line width
    // of 2 replaces the struct's default of 1.
    return {label, label, 2, Geometry::LineCap::butt, 6, 6};
}

Rect NodeShape::withChildren(const Rect& own) const {
    // A leaf with no children returns its own box as is, without consulting the children's box.
    if (children().empty()) {
        return own;
    }
    return own.unionWith(base().childrenBoundingBox());
}

// Segment

Rect SegmentShape::boundingBox() const {
    return withChildren(Rect::boundingBox({segment_.p, segment_.q}));
}

Path SegmentShape::path(const PixelSpace& space) {
    const Geometry::Affine map = pathAffine(*this, space);
    Path path;
    path.moveTo(map.apply(segment_.p));
    path.lineTo(map.apply(segment_.q));
    return path;
}

// create takes only the geometry and the style, so alpha and the local transform are copied
// afterwards; children are not copied.
ShapePtr SegmentShape::clone() const {
    auto copy = create(segment_, props_);
    copy->alpha_ = alpha_;
    copy->transform().copyFrom(base().transform());
    return copy;
}

// Sector

Path SectorShape::localPath() const {
    Path path;
    // The sweep is compared by its absolute value so that a clockwise (negative) whole turn also
    // counts; the tolerance admits sweeps that fall just short of 2π through rounding.
    if (std::abs(sector_.angle.rad) >= Geometry::Rad::twoPi.rad - Geometry::tolerance) {
        // A whole turn is the circle: a radius drawn from the centre would look like a cut.
        path.addArc(sector_.circle.center, sector_.circle.radius, sector_.startAngle,
                    sector_.angle);
        path.close();
        return path;
    }
    // Starting at the centre makes close() draw the second radius back to it, which gives the
    // pie-slice outline.
    path.moveTo(sector_.circle.center);
    path.addArc(sector_.circle.center, sector_.circle.radius, sector_.startAngle, sector_.angle);
    path.close();
    return path;
}

Rect SectorShape::boundingBox() const {
    return withChildren(localPath().boundingBox());
}

Path SectorShape::path(const PixelSpace& space) {
    return localPath().transformed(pathAffine(*this, space));
}

ShapePtr SectorShape::clone() const {
    // Unlike the segment, this shape keeps its alpha inside props_, so create already carries it
    // over.
    auto copy = create(sector_, props_);
    copy->transform().copyFrom(base().transform());
    return copy;
}

// Circle

Rect CircleShape::boundingBox() const {
    const double r = circle_.radius;
    return withChildren(Rect::withCenter(circle_.center, {2 * r, 2 * r}));
}

Path CircleShape::path(const PixelSpace& space) {
    const Geometry::Affine& world = worldTransform().affine();
    // The centre goes through both maps. For example, a world map that scales by 2 and rotates by
    // 90° turns (r, 0) into a vector of length 2r, which is then multiplied by |xScale|; the y
    // scale is not used.
    const Point center = space.affine().apply(world.apply(circle_.center));
    // Measured along the world-mapped radius so that rotation does not squash it.
    const double r = world.apply(Vec{circle_.radius, 0}).length() * std::abs(space.xScale.scale());
    return Path::ellipse(Rect::withCenter(center, {2 * r, 2 * r}));
}

ShapePtr CircleShape::clone() const {
    auto copy = makeShape<CircleShape>(circle_, std::make_shared<CircleProps>(*props_));
    copy->onTap = onTap;
    copy->transform().copyFrom(base().transform());
    return copy;
}

ShapePtr CircleShape::hitTest(const PixelSpace& space, HitTesting mode, Point point) {
    // The tap point is brought into the circle's local frame by the inverse world map before the
    // containment test; if any condition fails, the base class's hit test is used instead.
    if (onTap && mode != HitTesting::drag && props_->alpha != 0 &&
        circle_.contains(worldTransform().invAffine().apply(point))) {
        return shared_from_this();
    }
    return Shape::hitTest(space, mode, point);
}

void CircleShape::tap(Point at) {
    if (onTap) {
        onTap(at);
    }
}

// Path

Rect PathShape::boundingBox() const {
    const Rect box = path_.boundingBox();
    // An empty path has a null box, which is replaced by the zero rect before the join with the
    // children's box.
    return withChildren(box == Rect::null ? Rect::zero : box);
}

Path PathShape::path(const PixelSpace& space) {
    return path_.transformed(pathAffine(*this, space));
}

ShapePtr PathShape::clone() const {
    auto copy = create(path_, props_);
    copy->alpha_ = alpha_;
    copy->transform().copyFrom(base().transform());
    return copy;
}

namespace {

// The record's own restore does nothing; only PathShape::restore reads from it.
struct PathCopy final : CopiesSelf {
    Geometry::Path path;
    PathProps props;
    double alpha = 1;

    std::shared_ptr<CopiesSelf> copySelf() const override {
        return std::make_shared<PathCopy>(*this);
    }
    void restore(const CopiesSelf&) override {}
};

} // namespace

std::shared_ptr<CopiesSelf> PathShape::copySelf() const {
    auto copy = std::make_shared<PathCopy>();
    copy->path = path_;
    copy->props = props_;
    copy->alpha = alpha_;
    return copy;
}

void PathShape::restore(const CopiesSelf& copy) {
    // A reference dynamic_cast throws std::bad_cast when the copy was made by another kind of
    // shape.
    const auto& saved = dynamic_cast<const PathCopy&>(copy);
    path_ = saved.path;
    props_ = saved.props;
    alpha_ = saved.alpha;
}

// Clip

Path ClipShape::clipPath(const PixelSpace& space) {
    return clipPath_.transformed(pathAffine(*this, space));
}

// Image

ImageShape::ImageShape(Geometry::Image image, const Options& options)
    : image_(std::move(image)), preferredWidth_(options.preferredWidth),
      preferredHeight_(options.preferredHeight), positionAnchor_(options.positionAnchor),
      maskColor_(options.maskColor) {
    transform().setPosition(options.position);
    transform().setScale(options.scale);
    const Geometry::Size natural = image_.size;
    // The width is tried first. For example, preferredWidth 100 on a 200×50 image gives a 100×25
    // box. A zero natural width falls through to the height branch, and with neither preference
    // box_ stays zero until update runs.
    if (preferredWidth_ && natural.width > 0) {
        box_ = boxFor({*preferredWidth_, *preferredWidth_ * natural.height / natural.width});
    } else if (preferredHeight_ && natural.height > 0) {
        box_ = boxFor({*preferredHeight_ * natural.width / natural.height, *preferredHeight_});
    }
}

Rect ImageShape::boxFor(Geometry::Size size) const {
    // For example, anchor (0.5, 0.5) and size 100×25 give a box from (-50, -12.5) to (50, 12.5),
    // which centres the picture on the node's position.
    const double x0 = -positionAnchor_.x * size.width;
    const double y0 = -positionAnchor_.y * size.height;
    return {x0, y0, x0 + size.width, y0 + size.height};
}

Geometry::Size ImageShape::viewSize(const PixelSpace& space) const {
    const Geometry::Size natural = image_.size;
    // The preferred sizes are in world units and are scaled into view points here, while the
    // natural size is already in view points and is returned unchanged.
    if (preferredWidth_ && natural.width > 0) {
        const double w = *preferredWidth_ * std::abs(space.xScale.scale());
        return {w, w * natural.height / natural.width};
    }
    if (preferredHeight_ && natural.height > 0) {
        const double h = *preferredHeight_ * std::abs(space.yScale.scale());
        return {h * natural.width / natural.height, h};
    }
    return natural;
}

Rect ImageShape::boundingBox() const {
    return withChildren(box_);
}

void ImageShape::update(const PixelSpace& space, double dt) {
    Shape::update(space, dt);
    const Geometry::Size view = viewSize(space);
    const double sx = std::abs(space.xScale.scale());
    const double sy = std::abs(space.yScale.scale());
    // The division is skipped when either scale is zero, and box_ keeps its last value. For
    // example, a natural 40×20 image at scale 10 on both axes gives a 4×2 box in world units.
    if (sx > 0 && sy > 0) {
        box_ = boxFor({view.width / sx, view.height / sy});
    }
}

// Arrow

Path ArrowShape::localPath() const {
    Path path;
    // At progress 0 the path is empty, and boundingBox turns its null box into zero.
    if (progress_ == 0) {
        return path;
    }
    const Vec shaft = (to_ - from_) * progress_;
    const Point end = from_ + shaft;
    path.moveTo(from_);
    path.lineTo(end);
    const double length = shaft.length();
    // A head is added only when the shaft is longer than the head, which also keeps a zero-length
    // shaft out of the division below. For example, from (0,0) to (10,0) at progress 1 with a 6×6
    // head gives the tip (10,0) and base corners (4,3) and (4,-3).
    if (length > props_.tipHeight) {
        const Vec along = shaft / length;
        const Point base = end - along * props_.tipHeight;
        const Vec half = along.perpendicular() * (props_.tipBase / 2);
        path.moveTo(end);
        path.lineTo(base + half);
        path.lineTo(base - half);
        path.close();
    }
    return path;
}

Rect ArrowShape::boundingBox() const {
    const Rect box = localPath().boundingBox();
    return withChildren(box == Rect::null ? Rect::zero : box);
}

Path ArrowShape::path(const PixelSpace& space) {
    return localPath().transformed(pathAffine(*this, space));
}

// Point

PointShape::PointShape(PointProps props, std::optional<PointProps> dragProps, Point position)
    : props_(props), stateProps_(props), dragProps_(dragProps.value_or(props)) {
    // The halo is derived only when no drag style is given: radius 5 gives a halo of radius 10,
    // and a dot without a fill colour gets a halo without a fill.
    if (!dragProps) {
        dragProps_.outerRadius = 2 * props.radius;
        dragProps_.outerFillColor =
            props.fillColor ? std::optional(props.fillColor->withAlpha(0.4)) : std::nullopt;
    }
    transform().setPosition(position);
}

ShapePtr PointShape::hitTest(const PixelSpace& space, HitTesting mode, Point point) {
    if (mode != HitTesting::tap && stateProps_.alpha != 0) {
        // Both points are compared in view points, so the touch radius stays the same at any zoom;
        // it is read from props_, not from the current state.
        const Point here = space.toView(worldTransform().position());
        if (here.distance(space.toView(point)) <= props_.sensitiveRadius) {
            return shared_from_this();
        }
    }
    return Shape::hitTest(space, mode, point);
}

void PointShape::drag(Point to) {
    // The node's position is relative to its parent, so the world point is mapped through the
    // parent's inverse world transform.
    if (const ShapePtr p = parent()) {
        transform().setPosition(p->worldTransform().invAffine().apply(to));
    } else {
        transform().setPosition(to);
    }
}

// Circumference

Path CircumferenceShape::localPath() {
    Path path;
    if (progress_ <= 0 || shapes_.empty()) {
        return path;
    }
    Rect world = Rect::null;
    for (const ShapePtr& shape : shapes_) {
        // Each shape's local box is mapped to the world and joined with the others, so the outline
        // tracks the shapes wherever they have moved.
        world = world.unionWith(shape->boundingBox().transformed(shape->worldTransform().affine()));
    }
    if (world.isEmpty()) {
        return path;
    }
    // A negative inset grows the box by the padding on every side after it is brought into this
    // shape's frame.
    const Rect box = world.transformed(worldTransform().invAffine()).inset(-props_.padding);
    const double t = std::min(progress_, 1.0);
    if (props_.shape == CircumferenceKind::circle) {
        // Half the diagonal makes the circle pass through the box's corners, so it encloses the
        // whole box.
        const double r = std::hypot(box.width(), box.height()) / 2;
        // Clockwise from the top.
        path.addArc(box.center(), r, Geometry::Rad::halfPi,
                    Geometry::Rad{-Geometry::Rad::twoPi.rad * t});
        if (t >= 1) {
            path.close();
        }
        return path;
    }
    // Clockwise from the top-left corner, as far as the progress reaches along the perimeter.
    const std::array<Point, 5> corners{Point{box.x0, box.y1}, Point{box.x1, box.y1},
                                       Point{box.x1, box.y0}, Point{box.x0, box.y0},
                                       Point{box.x0, box.y1}};
    // The perimeter is walked edge by edge until the progress runs out. For example, a 4×2 box at
    // t = 0.5 has 6 units to cover: the full top edge of 4, then the full right edge of 2.
    double left = box.perimeter() * t;
    path.moveTo(corners[0]);
    for (std::size_t i = 0; i + 1 < corners.size() && left > 0; ++i) {
        const double edge = corners[i].distance(corners[i + 1]);
        if (edge <= left) {
            path.lineTo(corners[i + 1]);
        } else {
            path.lineTo(corners[i].lerp(corners[i + 1], left / edge));
        }
        left -= edge;
    }
    // The outline is closed only at full progress; a partial outline stays open.
    if (t >= 1) {
        path.close();
    }
    return path;
}

Path CircumferenceShape::path(const PixelSpace& space) {
    return localPath().transformed(pathAffine(*this, space));
}

} // namespace Anim

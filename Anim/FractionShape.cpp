/*
 * Lays out a stacked fraction. create wraps each given part in its own container and adds the
 * containers and a division line as children. update then places the containers and the line
 * around one joint box whose anchor point lands on the node's origin; it runs after the children
 * have updated and know their boxes. Because this happens every frame, parts that change size are
 * placed again without a rebuild.
 */
#include "Anim/FractionShape.h"

#include <algorithm>
#include <cmath>

namespace Anim {

using Geometry::Point;
using Geometry::Rect;
using Geometry::UnitPoint;

std::shared_ptr<FractionShape> FractionShape::create(ShapePtr whole, ShapePtr numerator,
                                                     ShapePtr denominator, UnitPoint positionAnchor,
                                                     FractionProps props, Point position) {
    auto shape = makeShape<FractionShape>(positionAnchor, props);
    shape->whole_ = std::move(whole);
    shape->numerator_ = std::move(numerator);
    shape->denominator_ = std::move(denominator);
    // The line's points are set by update; until the first layout it is an empty segment.
    shape->line_ = SegmentShape::create(
        {}, SegmentProps{props.color, props.lineWidth, Geometry::LineCap::butt, std::nullopt});
    if (shape->whole_) {
        shape->wholeContainer_->addChild(shape->whole_);
        shape->addChild(shape->wholeContainer_);
    }
    // The numerator and denominator containers are added even when their part is null, so the
    // layout always has boxes to measure; only the whole container is optional.
    if (shape->numerator_) {
        shape->numeratorContainer_->addChild(shape->numerator_);
    }
    if (shape->denominator_) {
        shape->denominatorContainer_->addChild(shape->denominator_);
    }
    shape->addChild(shape->numeratorContainer_);
    shape->addChild(shape->denominatorContainer_);
    shape->addChild(shape->line_);
    shape->transform().setPosition(position);
    return shape;
}

std::shared_ptr<FractionShape> FractionShape::fromTexts(const std::optional<std::string>& whole,
                                                        const std::string& numerator,
                                                        const std::string& denominator,
                                                        const Geometry::DynamicColor& color,
                                                        FractionProps props, double fontSize,
                                                        Point position, UnitPoint positionAnchor) {
    const Geometry::Font font{"Verdana", fontSize};
    // Each text is anchored at its own origin, so the placement of its container alone decides
    // where it sits.
    const auto text = [&](const std::string& s) -> ShapePtr {
        return TextShape::create(s, font, color, Point::zero, UnitPoint::zero);
    };
    return create(whole ? text(*whole) : nullptr, text(numerator), text(denominator),
                  positionAnchor, props, position);
}

void FractionShape::update(const PixelSpace& space, double dt) {
    // Children update first so that the boxes measured below are current.
    Shape::update(space, dt);
    const double sx = std::abs(space.xScale.scale());
    const double sy = std::abs(space.yScale.scale());
    // This test also fails for NaN; with a zero or unknown scale the parts keep the last frame's
    // placement.
    if (!(sx > 0 && sy > 0)) {
        return;
    }
    const double thickness = props_.lineWidth / sy;
    const double spacing = props_.spacing / sy;
    const double wholeSpacing = props_.wholeSpacing / sx;
    const double minLineLength = props_.minLineLength / sx;

    // Container boxes are in their own frames: the parts sit at the containers' origins.
    const Rect num = numeratorContainer_->boundingBox();
    const Rect den = denominatorContainer_->boundingBox();
    const double length = std::max({num.width(), den.width(), minLineLength});

    // Subtracting a box's anchor point puts the numerator's bottom centre spacing above the line's
    // top edge, and the denominator's top centre the same distance below its bottom edge. With
    // thickness 0.2 and spacing 0.3 these are y = 0.4 and y = -0.4.
    Point numAt = Point{length / 2, thickness / 2 + spacing} - UnitPoint::bottom.point(num).toVec();
    Point denAt = Point{length / 2, -thickness / 2 - spacing} - UnitPoint::top.point(den).toVec();
    Rect joint = Rect{0, -thickness / 2, length, thickness / 2}
                     .unionWith(num.offset(numAt.toVec()))
                     .unionWith(den.offset(denAt.toVec()));
    Point wholeAt;
    if (whole_) {
        const Rect w = wholeContainer_->boundingBox();
        // The whole part's right anchor point is put at (-wholeSpacing, 0), left of where the line
        // starts.
        wholeAt = Point{-wholeSpacing, 0} - UnitPoint::right.point(w).toVec();
        joint = joint.unionWith(w.offset(wholeAt.toVec()));
    }

    // Moving everything by minus the joint box's anchor point puts that point on the node's
    // position.
    const Geometry::Vec shift = -positionAnchor_.point(joint).toVec();
    numeratorContainer_->transform().setPosition(numAt + shift);
    denominatorContainer_->transform().setPosition(denAt + shift);
    if (whole_) {
        wholeContainer_->transform().setPosition(wholeAt + shift);
    }
    line_->setSegment({Point{0, 0} + shift, Point{length, 0} + shift});
    base().setBoundingBox(joint.offset(shift));
}

} // namespace Anim

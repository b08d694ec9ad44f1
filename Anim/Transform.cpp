/*
 * Setters ignore a value equal to the current one; otherwise they store it, mark the cache dirty
 * and call onChange if one is set. affine() and invAffine() rebuild both maps together on the
 * first read after a change.
 */
#include "Anim/Transform.h"

namespace Anim {

void Transform::changed() {
    isDirty_ = true;
    if (onChange) {
        onChange();
    }
}

void Transform::setAngle(Geometry::Rad angle) {
    if (angle == angle_) {
        return;
    }
    angle_ = angle;
    changed();
}

void Transform::setPosition(Geometry::Point position) {
    if (position == position_) {
        return;
    }
    position_ = position;
    changed();
}

void Transform::setScale(double scale) {
    if (scale == scale_) {
        return;
    }
    scale_ = scale;
    changed();
}

void Transform::copyFrom(const Transform& other) {
    // Each setter that changes a value fires onChange, so one copy can fire it up to three times.
    setScale(other.scale_);
    setAngle(other.angle_);
    setPosition(other.position_);
}

void Transform::refresh() const {
    if (!isDirty_) {
        return;
    }
    affine_ = Geometry::Affine::make(scale_, angle_, position_.toVec());
    invAffine_ = affine_.inverted();
    isDirty_ = false;
}

const Geometry::Affine& Transform::affine() const {
    refresh();
    return affine_;
}

const Geometry::Affine& Transform::invAffine() const {
    refresh();
    return invAffine_;
}

} // namespace Anim

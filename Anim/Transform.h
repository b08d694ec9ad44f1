#pragma once

#include "geometry/Affine.h"
#include "geometry/Point.h"
#include "geometry/Rad.h"

#include <functional>

namespace Anim {

// Rotation, translation and uniform scale of a node, with the map cached. Writing a value that
// differs from the current one (exact comparison) marks the cache dirty and calls onChange.
class Transform {
public:
    explicit Transform(Geometry::Point position = Geometry::Point::zero, double scale = 1,
                       Geometry::Rad angle = Geometry::Rad::zero)
        : angle_(angle), position_(position), scale_(scale) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Geometry::Rad angle() const { return angle_; }
    Geometry::Point position() const { return position_; }
    double scale() const { return scale_; }
    void setAngle(Geometry::Rad angle);
    void setPosition(Geometry::Point position);
    void setScale(double scale);
    // Scale, angle and position from the other transform, in that order, each by the rule above.
    void copyFrom(const Transform& other);

    // Affine(scale, angle, translation: position), recomputed when dirty.
    const Geometry::Affine& affine() const;
    const Geometry::Affine& invAffine() const;
    bool isDirty() const { return isDirty_; }

    std::function<void()> onChange;

private:
    void changed();
    void refresh() const;

    Geometry::Rad angle_;
    Geometry::Point position_;
    double scale_ = 1;
    mutable Geometry::Affine affine_;
    mutable Geometry::Affine invAffine_;
    mutable bool isDirty_ = true;
};

} // namespace Anim

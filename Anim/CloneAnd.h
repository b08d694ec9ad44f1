#pragma once

#include "Anim/Animation.h"
#include "Anim/Shape.h"
#include "Anim/ShapeInterfaces.h"

#include <functional>
#include <memory>

namespace Anim {

// Animates a clone of a shape, placed in the world where the shape is, instead of the shape.
class CloneAnd final : public Animation {
public:
    using Builder = std::function<AnimationPtr(const ShapePtr& clone)>;

    template <CloneableShape S>
    CloneAnd(std::shared_ptr<S> shape, Builder animationBuilder)
        : CloneAnd(ShapePtr(shape), std::shared_ptr<ShapeClone>(shape),
                   std::move(animationBuilder)) {}
    // Clones the shape now, puts the clone's local transform at the shape's world transform
    // and builds the animation of the clone.
    CloneAnd(ShapePtr shape, std::shared_ptr<ShapeClone> cloner, Builder animationBuilder);

    const ShapePtr& shape() const { return shape_; }
    const ShapePtr& shapeClone() const { return shapeClone_; }
    const AnimationPtr& animation() const { return animation_; }
    AnimationState state() const override { return animation_->state(); }
    double duration() const override { return animation_->duration(); }
    // Adds the clone to the world, then starts the inner animation.
    void start(AnimWorld& world) override;
    bool update(AnimWorld& world, double dt) override { return animation_->update(world, dt); }
    void end(AnimWorld& world) override { animation_->end(world); }
    // The inner reversal, then the clone leaves the world.
    AnimationPtr reversed(double speed = 1) const override;
    AnimationPtr copy() const override;

private:
    ShapePtr shape_;
    std::shared_ptr<ShapeClone> cloner_;
    ShapePtr shapeClone_;
    AnimationPtr animation_;
    Builder animationBuilder_;
};

} // namespace Anim

#pragma once

#include "Anim/Animation.h"
#include "Anim/Animations.h"
#include "Anim/ShapeInterfaces.h"

#include <functional>
#include <memory>

namespace Anim {

// Fades a shape out, changes it, and fades it back in, each half of the duration. Before the
// change a copy of the shape is kept; the reversal fades the same way and puts that copy back
// instead of changing the shape.
class FadeTransition final : public Animation {
public:
    using Transition = std::function<void(const ShapePtr& shape)>;

    template <CopyingShape S>
    FadeTransition(std::shared_ptr<S> shape, EasingMode mode, double duration,
                   Transition transition)
        : FadeTransition(ShapePtr(shape), std::shared_ptr<CopiesSelf>(shape), mode, duration,
                         std::move(transition)) {}
    FadeTransition(ShapePtr shape, std::shared_ptr<CopiesSelf> copier, EasingMode mode,
                   double duration, Transition transition);

    // The copy taken before the change; absent until the fade-out has finished.
    std::shared_ptr<CopiesSelf> shapeClone() const { return *shapeClone_; }
    AnimationState state() const override { return state_; }
    double duration() const override { return duration_; }
    void start(AnimWorld& world) override;
    bool update(AnimWorld& world, double dt) override;
    void end(AnimWorld& world) override;
    AnimationPtr reversed(double speed = 1) const override;
    AnimationPtr copy() const override;

private:
    using Slot = std::shared_ptr<std::shared_ptr<CopiesSelf>>;
    FadeTransition(ShapePtr shape, std::shared_ptr<CopiesSelf> copier, EasingMode mode,
                   double duration, Transition transition, Slot restoreFrom);

    void switchToFadeIn(AnimWorld& world);

    ShapePtr shape_;
    std::shared_ptr<CopiesSelf> copier_;
    EasingMode mode_;
    double duration_;
    Transition transition_;
    std::shared_ptr<FadeOut> fadeOut_;
    std::shared_ptr<FadeIn> fadeIn_;
    AnimationState state_ = AnimationState::idle;
    // Shared with reversals built from this transition, which restore from it when they run.
    Slot shapeClone_ = std::make_shared<std::shared_ptr<CopiesSelf>>();
    // Set on a reversal: the copy to put back instead of calling the transition.
    Slot restoreFrom_;
};

} // namespace Anim

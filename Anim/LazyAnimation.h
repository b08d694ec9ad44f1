#pragma once

#include "Anim/Animation.h"

#include <functional>

namespace Anim {

// Builds its animation when it starts, so that the animation sees the scene as it is then.
class LazyAnimation final : public Animation {
public:
    using Provider = std::function<AnimationPtr()>;
    // duration: what to report before the animation exists. With evaluateNow the provider is
    // called here and the duration is taken from its animation.
    LazyAnimation(Provider provider, double duration, bool evaluateNow = false);

    const AnimationPtr& animation() const { return animation_; }
    AnimationState state() const override { return state_; }
    double duration() const override { return duration_; }
    bool update(AnimWorld& world, double dt) override;
    void start(AnimWorld& world) override;
    void end(AnimWorld& world) override;
    // The reversal of the built animation; before it is built, a lazy reversal of a fresh one.
    AnimationPtr reversed(double speed = 1) const override;
    // Fresh and unbuilt, with the same provider.
    AnimationPtr copy() const override;

private:
    Provider provider_;
    AnimationPtr animation_;
    AnimationState state_ = AnimationState::idle;
    double duration_;
};

} // namespace Anim

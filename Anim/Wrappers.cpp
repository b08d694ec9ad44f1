/*
 * Three wrapper animations. LazyAnimation builds its inner animation from a provider at each start
 * and forwards calls to it. CloneAnd clones a shape at construction, places the clone at the
 * shape's world transform and animates the clone. FadeTransition fades a shape out, changes it or
 * restores a saved snapshot while it is invisible, then fades it back in. reversed() and copy()
 * build new wrappers from the stored inputs.
 */
#include "Anim/AnimWorld.h"
#include "Anim/AnimationGroup.h"
#include "Anim/Animations.h"
#include "Anim/CloneAnd.h"
#include "Anim/FadeTransition.h"
#include "Anim/LazyAnimation.h"

namespace Anim {

// LazyAnimation

LazyAnimation::LazyAnimation(Provider provider, double duration, bool evaluateNow)
    : provider_(std::move(provider)), duration_(duration) {
    // Building here only replaces the given duration with the real one; start still calls the
    // provider again.
    if (evaluateNow) {
        animation_ = provider_();
        duration_ = animation_->duration();
    }
}

void LazyAnimation::start(AnimWorld& world) {
    state_ = AnimationState::running;
    // The provider is called anew at every start, so what it builds reflects the shape's state at
    // that moment, such as a MoveTo built from the current position.
    animation_ = provider_();
    animation_->start(world);
}

bool LazyAnimation::update(AnimWorld& world, double dt) {
    const bool progressed = animation_->update(world, dt);
    // The wrapper's state mirrors the inner animation, so callers see done when it is done.
    state_ = animation_->state();
    return progressed;
}

void LazyAnimation::end(AnimWorld& world) {
    animation_->end(world);
}

AnimationPtr LazyAnimation::reversed(double speed) const {
    // Once started, the built instance is reversed. Before that, a new lazy wrapper reverses
    // whatever the provider builds at its own start, with the duration multiplied by speed.
    if (animation_ && state_ != AnimationState::idle) {
        return animation_->reversed(speed);
    }
    Provider provider = provider_;
    return std::make_shared<LazyAnimation>(
        [provider, speed] { return provider()->reversed(speed); }, duration_ * speed);
}

AnimationPtr LazyAnimation::copy() const {
    return std::make_shared<LazyAnimation>(provider_, duration_);
}

// CloneAnd

CloneAnd::CloneAnd(ShapePtr shape, std::shared_ptr<ShapeClone> cloner, Builder animationBuilder)
    : shape_(std::move(shape)), cloner_(std::move(cloner)),
      animationBuilder_(std::move(animationBuilder)) {
    shapeClone_ = cloner_->clone();
    // The clone is placed now. A child at (1, 1) under a parent at (10, 0) with scale 2 gets
    // position (12, 2) and scale 2.
    shapeClone_->transform().copyFrom(shape_->worldTransform());
    animation_ = animationBuilder_(shapeClone_);
}

void CloneAnd::start(AnimWorld& world) {
    world.add(shapeClone_);
    animation_->start(world);
}

AnimationPtr CloneAnd::reversed(double speed) const {
    // The reversal plays the inner animation backwards, then a zero-length fade-out takes the
    // clone out of the world.
    return std::make_shared<AnimationSeq>(std::vector<AnimationPtr>{
        animation_->reversed(speed), std::make_shared<FadeOut>(shapeClone_, EasingMode::linear,
                                                               AddOrRemoveShapeFrom::world(), 0)});
}

AnimationPtr CloneAnd::copy() const {
    // The new wrapper makes its own clone and builds its animation on it.
    return std::make_shared<CloneAnd>(shape_, cloner_, animationBuilder_);
}

// FadeTransition

FadeTransition::FadeTransition(ShapePtr shape, std::shared_ptr<CopiesSelf> copier, EasingMode mode,
                               double duration, Transition transition)
    : FadeTransition(std::move(shape), std::move(copier), mode, duration, std::move(transition),
                     nullptr) {}

FadeTransition::FadeTransition(ShapePtr shape, std::shared_ptr<CopiesSelf> copier, EasingMode mode,
                               double duration, Transition transition, Slot restoreFrom)
    : shape_(std::move(shape)), copier_(std::move(copier)), mode_(mode), duration_(duration),
      transition_(std::move(transition)),
      fadeOut_(std::make_shared<FadeOut>(shape_, mode, AddOrRemoveShapeFrom::none(), duration / 2)),
      fadeIn_(std::make_shared<FadeIn>(shape_, mode, AddOrRemoveShapeFrom::none(), duration / 2)),
      restoreFrom_(std::move(restoreFrom)) {}

void FadeTransition::start(AnimWorld& world) {
    state_ = AnimationState::running;
    fadeOut_->start(world);
}

void FadeTransition::switchToFadeIn(AnimWorld& world) {
    fadeOut_->end(world);
    *shapeClone_ = copier_->copySelf();
    // A reversal restores the snapshot if the slot holds one by now. If the slot is still empty,
    // the shape is left unchanged and the transition callback is not run.
    if (restoreFrom_) {
        if (const auto& copy = *restoreFrom_) {
            copier_->restore(*copy);
        }
    } else if (transition_) {
        transition_(shape_);
    }
    fadeIn_->start(world);
}

bool FadeTransition::update(AnimWorld& world, double dt) {
    if (fadeOut_->state() != AnimationState::done) {
        const bool progressed = fadeOut_->update(world, dt);
        if (fadeOut_->state() != AnimationState::done) {
            return progressed;
        }
        // With a 1 s duration, two 0.25 s frames finish the fade-out. The switch happens in the
        // second frame, which returns, so the fade-in advances from the next frame on.
        switchToFadeIn(world);
        if (progressed) {
            return true;
        }
        // The fade-out had no time left; the fade-in gets this frame.
    }
    if (fadeIn_->state() == AnimationState::done) {
        state_ = AnimationState::done;
        return false;
    }
    const bool progressed = fadeIn_->update(world, dt);
    if (fadeIn_->state() == AnimationState::done) {
        state_ = AnimationState::done;
    }
    return progressed;
}

void FadeTransition::end(AnimWorld& world) {
    // Only the fade-in is ended here, because the switch already ended the fade-out.
    fadeIn_->end(world);
}

AnimationPtr FadeTransition::reversed(double speed) const {
    // The reversal reads this transition's slot only when it switches, so it gets whatever
    // snapshot the forward run has stored by then.
    return std::shared_ptr<FadeTransition>(
        new FadeTransition(shape_, copier_, mode_, duration_ * speed, transition_, shapeClone_));
}

AnimationPtr FadeTransition::copy() const {
    // A copy of a reversal keeps reading the same slot, so it restores the same snapshot.
    if (restoreFrom_) {
        return std::shared_ptr<FadeTransition>(
            new FadeTransition(shape_, copier_, mode_, duration_, transition_, restoreFrom_));
    }
    return std::make_shared<FadeTransition>(shape_, copier_, mode_, duration_, transition_);
}

} // namespace Anim

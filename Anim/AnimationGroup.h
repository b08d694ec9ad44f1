#pragma once

#include "Anim/Animation.h"

#include <cstddef>
#include <vector>

namespace Anim {

// Members side by side; done when every member is done. A member that finishes is ended at once
// inside the group's update.
class AnimationGroup final : public Animation {
public:
    explicit AnimationGroup(std::vector<AnimationPtr> animations);

    const std::vector<AnimationPtr>& animations() const { return animations_; }
    AnimationState state() const override { return state_; }
    // The longest member (0 for none).
    double duration() const override { return duration_; }
    bool update(AnimWorld& world, double dt) override;
    void start(AnimWorld& world) override;
    void end(AnimWorld&) override {}
    // Each member, last first, waits (duration - its duration) * speed and then runs reversed,
    // so that the reversed members finish together.
    AnimationPtr reversed(double speed = 1) const override;
    AnimationPtr copy() const override;

private:
    std::vector<AnimationPtr> animations_;
    AnimationState state_ = AnimationState::idle;
    double duration_ = 0;
};

// Members one after another. A member that completes in a frame is ended, and its successor
// started, on the following frame; leftover time of a frame is not carried over. Starting a
// sequence without members is a programming error.
class AnimationSeq final : public Animation {
public:
    explicit AnimationSeq(std::vector<AnimationPtr> animations);

    const std::vector<AnimationPtr>& animations() const { return animations_; }
    std::size_t index() const { return index_; }
    AnimationState state() const override { return state_; }
    // The sum of the members.
    double duration() const override { return duration_; }
    bool update(AnimWorld& world, double dt) override;
    void start(AnimWorld& world) override;
    void end(AnimWorld&) override {}
    // The members reversed, in reverse order.
    AnimationPtr reversed(double speed = 1) const override;
    AnimationPtr copy() const override;

private:
    std::vector<AnimationPtr> animations_;
    AnimationState state_ = AnimationState::idle;
    double duration_ = 0;
    std::size_t index_ = 0;
};

} // namespace Anim

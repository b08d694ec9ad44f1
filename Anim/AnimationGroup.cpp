/*
 * Composite animations that drive a list of member animations, either all at once (AnimationGroup)
 * or one at a time (AnimationSeq). Each forwards start and update to its members, calls a member's
 * end as soon as that member is done, and marks itself done once no member is left running.
 * reversed and copy rebuild the same structure from each member's reversed or copied form.
 */
#include "Anim/AnimationGroup.h"

#include "Anim/Animations.h"
#include "foundation/Fatal.h"

#include <algorithm>
#include <memory>

namespace Anim {

AnimationGroup::AnimationGroup(std::vector<AnimationPtr> animations)
    : animations_(std::move(animations)) {
    for (const AnimationPtr& a : animations_) {
        // The group lasts as long as its longest member. An empty group has duration 0.
        duration_ = std::max(duration_, a->duration());
    }
}

void AnimationGroup::start(AnimWorld& world) {
    state_ = AnimationState::running;
    for (const AnimationPtr& a : animations_) {
        a->start(world);
    }
}

bool AnimationGroup::update(AnimWorld& world, double dt) {
    bool progressed = false;
    bool allDone = true;
    for (const AnimationPtr& a : animations_) {
        if (a->state() != AnimationState::done) {
            // The update is written first so the || cannot skip it once an earlier member has
            // progressed.
            progressed = a->update(world, dt) || progressed;
            if (a->state() == AnimationState::done) {
                a->end(world);
            }
        }
        // Members that finished on earlier frames still count toward allDone. An empty group is
        // done on its first update.
        allDone = allDone && a->state() == AnimationState::done;
    }
    if (allDone) {
        state_ = AnimationState::done;
    }
    return progressed;
}

AnimationPtr AnimationGroup::reversed(double speed) const {
    std::vector<AnimationPtr> members;
    members.reserve(animations_.size());
    for (auto it = animations_.rbegin(); it != animations_.rend(); ++it) {
        const AnimationPtr& a = *it;
        // Group duration 3 and a 1-second member at speed 1: the member waits 2 seconds, then runs
        // reversed for 1, ending at 3 with the others.
        members.push_back(std::make_shared<AnimationSeq>(std::vector<AnimationPtr>{
            std::make_shared<Wait>((duration_ - a->duration()) * speed), a->reversed(speed)}));
    }
    return std::make_shared<AnimationGroup>(std::move(members));
}

AnimationPtr AnimationGroup::copy() const {
    std::vector<AnimationPtr> members;
    members.reserve(animations_.size());
    for (const AnimationPtr& a : animations_) {
        members.push_back(a->copy());
    }
    return std::make_shared<AnimationGroup>(std::move(members));
}

AnimationSeq::AnimationSeq(std::vector<AnimationPtr> animations)
    : animations_(std::move(animations)) {
    for (const AnimationPtr& a : animations_) {
        duration_ += a->duration();
    }
}

void AnimationSeq::start(AnimWorld& world) {
    if (animations_.empty()) {
        Common::fatal("index out of bounds");
    }
    state_ = AnimationState::running;
    // Restarting resets the position to the first member.
    index_ = 0;
    animations_[0]->start(world);
}

bool AnimationSeq::update(AnimWorld& world, double dt) {
    while (index_ < animations_.size()) {
        const AnimationPtr& current = animations_[index_];
        // Progress means the current member has not yet reached its end, so this frame stays with
        // it.
        if (current->update(world, dt)) {
            return true;
        }
        // No progress: it had already reached its end.
        current->end(world);
        ++index_;
        if (index_ < animations_.size()) {
            // The successor starts now and, on the loop's next pass, is advanced by the same dt. A
            // member that makes no progress at all is skipped within the same call.
            animations_[index_]->start(world);
        }
    }
    // Reached only when every member has been ended.
    state_ = AnimationState::done;
    return false;
}

AnimationPtr AnimationSeq::reversed(double speed) const {
    std::vector<AnimationPtr> members;
    members.reserve(animations_.size());
    for (auto it = animations_.rbegin(); it != animations_.rend(); ++it) {
        // Reversed members in reverse order, so the last step is undone first.
        members.push_back((*it)->reversed(speed));
    }
    return std::make_shared<AnimationSeq>(std::move(members));
}

AnimationPtr AnimationSeq::copy() const {
    std::vector<AnimationPtr> members;
    members.reserve(animations_.size());
    for (const AnimationPtr& a : animations_) {
        members.push_back(a->copy());
    }
    return std::make_shared<AnimationSeq>(std::move(members));
}

} // namespace Anim

/*
 * Holds the state of one animated scene: the visible world ranges, the view size, the shape tree
 * under root, and the queue of animations and per-frame updaters. A view feeds it sizes through
 * setSize and frame times through tick, and tick turns those times into update steps. Each update
 * advances the shape tree, starts any newly queued animations, advances every queued one, then
 * ends and drops the finished ones before running the updaters. Queuing an animation or an updater
 * calls wake, so the listening view can resume drawing frames.
 */
#include "Anim/AnimWorld.h"

#include "geometry/Approx.h"

#include <cmath>

namespace Anim {

AnimWorld::AnimWorld() : root_(BaseShape::create()) {}

void AnimWorld::setSize(Geometry::Size size) {
    size_ = size;
    // The size is stored even when the y range is not recalculated.
    if (!recalculateY_) {
        return;
    }
    // A view not laid out yet (zero or non-finite extent) has no aspect to follow; without this
    // guard a zero width would make the y range infinite.
    if (!(size.width > 0 && size.height > 0 && std::isfinite(size.width) &&
          std::isfinite(size.height))) {
        return;
    }
    const double xLength = xRange_.length();
    const double yLength = yRange_.length();
    // A 200 by 100 view showing x and y lengths of 200 has an aspect of 2 against 1. The y length
    // becomes 100 * 200 / 200 = 100, giving -50...50.
    if (std::abs(size.width / size.height - xLength / yLength) > Geometry::tolerance) {
        const double l = size.height * xLength / size.width;
        yRange_ = {-l / 2, l / 2};
    }
}

PixelSpace AnimWorld::pixelSpace() const {
    return {LinearScale{{xRange_.min, xRange_.max}, {0, size_.width}},
            LinearScale{{yRange_.min, yRange_.max}, {0, size_.height}}};
}

void AnimWorld::add(const ShapePtr& shape) {
    root_->addChild(shape);
}

void AnimWorld::add(const std::vector<ShapePtr>& shapes) {
    for (const ShapePtr& shape : shapes) {
        add(shape);
    }
}

void AnimWorld::remove(const ShapePtr& shape) {
    if (shape) {
        root_->base().removeChild(*shape);
    }
}

void AnimWorld::play(AnimationPtr animation, Completion completion) {
    animations_.push_back({std::move(animation), std::move(completion)});
    wake();
}

void AnimWorld::addUpdater(Updater updater) {
    updaters_.push_back(std::move(updater));
    wake();
}

void AnimWorld::addGestureUpdater(GestureUpdater updater) {
    onGestureUpdaters_.push_back(std::move(updater));
}

void AnimWorld::tick(double date) {
    // The first tick after construction or restartClock has no earlier time to measure from.
    if (!lastDate_) {
        lastDate_ = date;
        return;
    }
    const double dt = date - *lastDate_;
    lastDate_ = date;
    update(dt);
}

void AnimWorld::update(double dt) {
    // A repeated or earlier timestamp advances nothing.
    if (dt <= 0) {
        return;
    }
    const PixelSpace space = pixelSpace();
    root_->update(space, dt);

    // Every pass walks the entries queued before it began, by index: animations and callbacks
    // may queue more (started next frame) while a pass runs.
    const std::size_t queued = animations_.size();
    for (std::size_t i = 0; i < queued; ++i) {
        // A copy of the pointer: start may queue more animations and reallocate the vector, which
        // would invalidate a reference into it.
        const AnimationPtr animation = animations_[i].animation;
        if (animation->state() == AnimationState::idle) {
            animation->start(*this);
        }
    }
    for (std::size_t i = 0; i < queued; ++i) {
        const AnimationPtr animation = animations_[i].animation;
        animation->update(*this, dt);
    }
    // Flags, not erasure during the loop: completions may append to animations_, and indices must
    // stay valid.
    std::vector<bool> finished(queued, false);
    for (std::size_t i = 0; i < queued; ++i) {
        const AnimationPtr animation = animations_[i].animation;
        if (animation->state() == AnimationState::done) {
            finished[i] = true;
            animation->end(*this);
            // Copied before the call, since the callback may change animations_.
            const Completion completion = animations_[i].completion;
            if (completion) {
                completion();
            }
        }
    }
    std::vector<Queued> kept;
    kept.reserve(animations_.size());
    for (std::size_t i = 0; i < animations_.size(); ++i) {
        // Entries appended during this pass lie beyond queued and are always kept; they start on
        // the next update.
        if (i >= queued || !finished[i]) {
            kept.push_back(std::move(animations_[i]));
        }
    }
    animations_ = std::move(kept);

    // Updaters added by an updater during this pass first run on the next update.
    const std::size_t hooks = updaters_.size();
    for (std::size_t i = 0; i < hooks; ++i) {
        const Updater updater = updaters_[i];
        updater(dt);
    }
}

} // namespace Anim

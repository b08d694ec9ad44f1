#pragma once

#include <memory>

namespace Anim {

class AnimWorld;

enum class AnimationState { idle, running, done };

// idle -> running (start) -> done (its own update reaches the end). Only the world's queue and
// the composites call start, update and end; end comes exactly once, after done. An animation
// object is used once; copy makes a fresh one.
class Animation {
public:
    virtual ~Animation() = default;
    virtual AnimationState state() const = 0;
    // Seconds.
    virtual double duration() const = 0;
    // Advances by dt seconds; whether it made progress.
    virtual bool update(AnimWorld& world, double dt) = 0;
    virtual void start(AnimWorld& world) = 0;
    // Brings the property to its final value and releases what the animation added.
    virtual void end(AnimWorld& world) = 0;
    // Undoes this one; the duration is multiplied by speed where the type honours it.
    virtual std::shared_ptr<Animation> reversed(double speed = 1) const = 0;
    // Fresh and idle, same parameters.
    virtual std::shared_ptr<Animation> copy() const = 0;
};

using AnimationPtr = std::shared_ptr<Animation>;

} // namespace Anim

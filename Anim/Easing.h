#pragma once

#include "Anim/Animation.h"

#include <array>
#include <string_view>

namespace Anim {

// The raw order is part of the format of Easing.
enum class EasingMode {
    linear,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInQuad,
    easeOutQuad,
    easeInOutQuad,
    easeInQuint,
    easeOutQuint,
    easeInOutQuint,
    easeInElastic,
    easeOutElastic,
    easeInOutElastic,
    easeInBounce,
    easeOutBounce,
    easeInOutBounce,
};

inline constexpr std::array<EasingMode, 16> allEasingModes{
    EasingMode::linear,           EasingMode::easeInSine,    EasingMode::easeOutSine,
    EasingMode::easeInOutSine,    EasingMode::easeInQuad,    EasingMode::easeOutQuad,
    EasingMode::easeInOutQuad,    EasingMode::easeInQuint,   EasingMode::easeOutQuint,
    EasingMode::easeInOutQuint,   EasingMode::easeInElastic, EasingMode::easeOutElastic,
    EasingMode::easeInOutElastic, EasingMode::easeInBounce,  EasingMode::easeOutBounce,
    EasingMode::easeInOutBounce};

std::string_view name(EasingMode mode);

// The curve at x in [0, 1].
double ease(EasingMode mode, double x);

// Multiplies every easing's duration at construction.
inline constexpr double durationScale = 1.0;

// The clock of an eased animation.
struct Easing {
    EasingMode mode = EasingMode::linear;
    double duration = 0; // seconds, fixed at construction
    AnimationState state = AnimationState::idle;
    double value = 0; // eased progress of the last step
    double cur = 0;   // elapsed seconds

    Easing() = default;
    Easing(EasingMode mode, double duration) : mode(mode), duration(duration * durationScale) {}

    // Steps by dt, never past the end; false (and done) when no time remained. The last step
    // lands exactly on cur = duration.
    bool advance(double dt);
};

// An animation driven by an Easing; its state and duration are the easing's. Subclasses say
// what start, each step and end write.
class AnimationWithEasing : public Animation {
public:
    explicit AnimationWithEasing(Easing easing) : easing_(easing) {}

    const Easing& easing() const { return easing_; }
    AnimationState state() const override { return easing_.state; }
    double duration() const override { return easing_.duration; }

    void start(AnimWorld& world) override {
        easing_.state = AnimationState::running;
        onStart(world);
    }
    bool update(AnimWorld& world, double dt) override {
        const bool progressed = easing_.advance(dt);
        if (progressed) {
            onStep(world, easing_.value);
        }
        return progressed;
    }
    void end(AnimWorld& world) override { onEnd(world); }

protected:
    virtual void onStart(AnimWorld&) {}
    virtual void onStep(AnimWorld&, double) {}
    virtual void onEnd(AnimWorld&) {}

    // The parameters a copy or reversal is built from.
    EasingMode mode() const { return easing_.mode; }
    // The duration as given (without the scale applied once more).
    double givenDuration() const { return easing_.duration / durationScale; }

private:
    Easing easing_;
};

} // namespace Anim

/*
 * Implements the easing curves that map linear progress in [0, 1] to eased progress, their names,
 * and the per-frame advance of an Easing record. Easing::advance moves cur toward duration by dt,
 * stores ease(mode, cur / duration) in value and sets state to done at the end.
 */
#include "Anim/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Anim {

namespace {

constexpr double c4 = 2.0943951023931953; // 2pi / 3
constexpr double c5 = 1.3962634015954636; // 2pi / 4.5
// Used both to snap the elastic curves to their endpoints and to decide that advance has reached
// the duration.
constexpr double endTolerance = 1e-9;

// Four parabolic arcs over successive ranges of x; at x = 1 the last arc gives 7.5625 * (0.125 /
// 2.75)^2 + 0.984375 = 0.015625 + 0.984375 = 1.
double outBounce(double x) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (x < 1 / d) {
        return n * x * x;
    }
    if (x < 2 / d) {
        x -= 1.5 / d;
        return n * x * x + 0.75;
    }
    if (x < 2.5 / d) {
        x -= 2.25 / d;
        return n * x * x + 0.9375;
    }
    x -= 2.625 / d;
    return n * x * x + 0.984375;
}

} // namespace

std::string_view name(EasingMode mode) {
    constexpr std::string_view names[] = {
        "linear",           "easeInSine",     "easeOutSine",   "easeInOutSine",
        "easeInQuad",       "easeOutQuad",    "easeInOutQuad", "easeInQuint",
        "easeOutQuint",     "easeInOutQuint", "easeInElastic", "easeOutElastic",
        "easeInOutElastic", "easeInBounce",   "easeOutBounce", "easeInOutBounce"};
    // Indexed by the enumerator's position, so this array must stay in the same order as
    // EasingMode, with one entry per enumerator.
    return names[static_cast<int>(mode)];
}

double ease(EasingMode mode, double x) {
    using std::numbers::pi;
    switch (mode) {
    case EasingMode::linear:
        return x;
    case EasingMode::easeInSine:
        return 1 - std::cos(x * pi / 2);
    case EasingMode::easeOutSine:
        return std::sin(x * pi / 2);
    case EasingMode::easeInOutSine:
        return -(std::cos(pi * x) - 1) / 2;
    case EasingMode::easeInQuad:
        return x * x;
    case EasingMode::easeOutQuad:
        return 1 - (1 - x) * (1 - x);
    case EasingMode::easeInOutQuad:
        return x < 0.5 ? 2 * x * x : 1 - std::pow(2 - 2 * x, 2) / 2;
    case EasingMode::easeInQuint:
        return std::pow(x, 5);
    case EasingMode::easeOutQuint:
        return 1 - std::pow(1 - x, 5);
    case EasingMode::easeInOutQuint:
        return x < 0.5 ? 16 * std::pow(x, 5) : 1 - std::pow(2 - 2 * x, 5) / 2;
    case EasingMode::easeInElastic:
        // Snaps x near 0 and 1 to exact results, so an elastic animation starts and ends exactly
        // at its endpoints.
        if (std::abs(x) < endTolerance) {
            return 0;
        }
        if (std::abs(x - 1) < endTolerance) {
            return 1;
        }
        return -std::pow(2, 10 * x - 10) * std::sin((10 * x - 10.75) * c4);
    case EasingMode::easeOutElastic:
        if (std::abs(x) < endTolerance) {
            return 0;
        }
        if (std::abs(x - 1) < endTolerance) {
            return 1;
        }
        return std::pow(2, -10 * x) * std::sin((10 * x - 0.75) * c4) + 1;
    case EasingMode::easeInOutElastic:
        if (std::abs(x) < endTolerance) {
            return 0;
        }
        if (std::abs(x - 1) < endTolerance) {
            return 1;
        }
        if (x < 0.5) {
            return -(std::pow(2, 20 * x - 10) * std::sin((20 * x - 11.125) * c5)) / 2;
        }
        return std::pow(2, -20 * x + 10) * std::sin((20 * x - 11.125) * c5) / 2 + 1;
    case EasingMode::easeInBounce:
        return 1 - outBounce(1 - x);
    case EasingMode::easeOutBounce:
        return outBounce(x);
    case EasingMode::easeInOutBounce:
        // Each half is a bounce squeezed into half the range; x = 0.25 gives (1 - outBounce(0.5))
        // / 2.
        return x < 0.5 ? (1 - outBounce(1 - 2 * x)) / 2 : (1 + outBounce(2 * x - 1)) / 2;
    }
    // Reached only for a value outside the enumerators, which then behaves as linear.
    return x;
}

bool Easing::advance(double dt) {
    // Clamps to the time left: duration 1, cur 0.9, dt 0.25 gives step 0.1, so cur lands on 1,
    // value is ease(1), state becomes done and this call still returns true.
    const double step = std::min(duration - cur, dt);
    // Covers the call after the end and a zero duration: step is 0, so state is done, false is
    // returned and value is left as it was, with no division by duration.
    if (std::abs(step) < endTolerance) {
        state = AnimationState::done;
        return false;
    }
    cur += step;
    value = ease(mode, cur / duration);
    state =
        std::abs(cur - duration) <= endTolerance ? AnimationState::done : AnimationState::running;
    return true;
}

} // namespace Anim

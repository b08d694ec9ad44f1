/*
 * Implements the concrete animations through onStart, onStep and onEnd hooks. onStart records
 * starting values or adds shapes, onStep sets the animated property from the step value, and onEnd
 * sets the exact final value and removes shapes where the type calls for it. AddOrRemoveShapeFrom
 * routes adding and removing a shape to a parent shape, to the world, or to nowhere. Each reversed
 * builds the animation that undoes the effect, with its duration scaled by speed; each copy builds
 * a fresh one with the same parameters.
 */
#include "Anim/Animations.h"

#include "Anim/AnimWorld.h"
#include "Anim/Shapes.h"

namespace Anim {

using Geometry::DynamicColor;

// Adds to the parent shape or to the world's root; the none kind leaves the tree alone.
void AddOrRemoveShapeFrom::insert(AnimWorld& world, const ShapePtr& child) const {
    switch (kind_) {
    case Kind::shape:
        if (parent_) {
            parent_->addChild(child);
        }
        break;
    case Kind::world:
        world.add(child);
        break;
    case Kind::none:
        break;
    }
}

void AddOrRemoveShapeFrom::remove(AnimWorld& world, const ShapePtr& child) const {
    switch (kind_) {
    case Kind::shape:
        if (parent_ && child) {
            // Removes the child only if it is found under the parent; a missing or null child is
            // ignored.
            if (const auto index = parent_->base().indexOf(*child)) {
                parent_->removeChild(*index);
            }
        }
        break;
    case Kind::world:
        world.remove(child);
        break;
    case Kind::none:
        break;
    }
}

// Wait

AnimationPtr Wait::reversed(double speed) const {
    // A reversed wait is the same pause scaled by speed.
    return std::make_shared<Wait>(givenDuration() * speed);
}
AnimationPtr Wait::copy() const {
    return std::make_shared<Wait>(givenDuration());
}

// CallbackAnimation

void CallbackAnimation::onStep(AnimWorld&, double value) {
    if (callback_) {
        callback_(value);
    }
}

AnimationPtr CallbackAnimation::reversed(double) const {
    Callback forward = callback_;
    // Feeds the captured callback 1 - value, so a step at 0.25 is reported as 0.75. Speed is not
    // applied to the duration here.
    return std::make_shared<CallbackAnimation>(mode(), givenDuration(), [forward](double value) {
        if (forward) {
            forward(1 - value);
        }
    });
}
AnimationPtr CallbackAnimation::copy() const {
    return std::make_shared<CallbackAnimation>(mode(), givenDuration(), callback_);
}

// FadeAlpha

void FadeAlpha::onStart(AnimWorld&) {
    // The start alpha is read when the animation starts, not when it is built.
    fromAlpha_ = shape_->alpha();
}
void FadeAlpha::onStep(AnimWorld&, double value) {
    // From 0.2 toward 1, a step value of 0.5 gives 0.2 + 0.5 * 0.8 = 0.6.
    shape_->setAlpha(fromAlpha_ + value * (toAlpha_ - fromAlpha_));
}
void FadeAlpha::onEnd(AnimWorld&) {
    shape_->setAlpha(toAlpha_);
}
AnimationPtr FadeAlpha::reversed(double speed) const {
    // Targets the alpha recorded by onStart, so it fades back to where the shape was.
    return std::make_shared<FadeAlpha>(shape_, mode(), fromAlpha_, givenDuration() * speed);
}
AnimationPtr FadeAlpha::copy() const {
    return std::make_shared<FadeAlpha>(shape_, mode(), toAlpha_, givenDuration());
}

// FadeIn, FadeOut

void FadeIn::onStart(AnimWorld& world) {
    // The shape is inserted and immediately made transparent, then fades up from 0.
    addTo_.insert(world, shape_);
    shape_->setAlpha(0);
}
void FadeIn::onStep(AnimWorld&, double value) {
    shape_->setAlpha(value);
}
void FadeIn::onEnd(AnimWorld&) {
    shape_->setAlpha(1);
}
AnimationPtr FadeIn::reversed(double speed) const {
    return std::make_shared<FadeOut>(shape_, mode(), addTo_, givenDuration() * speed);
}
AnimationPtr FadeIn::copy() const {
    return std::make_shared<FadeIn>(shape_, mode(), addTo_, givenDuration());
}

void FadeOut::onStart(AnimWorld&) {
    shape_->setAlpha(1);
}
void FadeOut::onStep(AnimWorld&, double value) {
    shape_->setAlpha(1 - value);
}
void FadeOut::onEnd(AnimWorld& world) {
    shape_->setAlpha(0);
    // Removal follows the alpha reaching 0.
    removeFrom_.remove(world, shape_);
}
AnimationPtr FadeOut::reversed(double speed) const {
    // Fading back in re-adds the shape to the same place it was removed from.
    return std::make_shared<FadeIn>(shape_, mode(), removeFrom_, givenDuration() * speed);
}
AnimationPtr FadeOut::copy() const {
    return std::make_shared<FadeOut>(shape_, mode(), removeFrom_, givenDuration());
}

// Show, Hide

void Show::onStart(AnimWorld& world) {
    // Progress is reset before the shape is inserted, so it joins the scene at 0.
    progressable_->setProgress(0);
    addTo_.insert(world, shape_);
}
void Show::onStep(AnimWorld&, double value) {
    progressable_->setProgress(value);
}
void Show::onEnd(AnimWorld& world) {
    progressable_->setProgress(1);
    // With remove_ set, the shape leaves the tree once fully shown.
    if (remove_) {
        addTo_.remove(world, shape_);
    }
}
AnimationPtr Show::reversed(double speed) const {
    // The Show's removal flag becomes the Hide's flag for adding the shape at its start.
    return std::make_shared<Hide>(shape_, progressable_, mode(), addTo_, remove_,
                                  givenDuration() * speed);
}
AnimationPtr Show::copy() const {
    return std::make_shared<Show>(shape_, progressable_, mode(), addTo_, remove_, givenDuration());
}

void Hide::onStart(AnimWorld& world) {
    progressable_->setProgress(1);
    // Without add_, the shape is expected to be in the tree already; it is removed at the end
    // either way.
    if (add_) {
        removeFrom_.insert(world, shape_);
    }
}
void Hide::onStep(AnimWorld&, double value) {
    progressable_->setProgress(1 - value);
}
void Hide::onEnd(AnimWorld& world) {
    progressable_->setProgress(0);
    removeFrom_.remove(world, shape_);
}
AnimationPtr Hide::reversed(double speed) const {
    return std::make_shared<Show>(shape_, progressable_, mode(), removeFrom_, add_,
                                  givenDuration() * speed);
}
AnimationPtr Hide::copy() const {
    return std::make_shared<Hide>(shape_, progressable_, mode(), removeFrom_, add_,
                                  givenDuration());
}

// Moves

void MoveBy::onStart(AnimWorld&) {
    startPos_ = shape_->transform().position();
}
void MoveBy::onStep(AnimWorld&, double value) {
    shape_->transform().setPosition(startPos_ + delta_ * value);
}
void MoveBy::onEnd(AnimWorld&) {
    shape_->transform().setPosition(startPos_ + delta_);
}
AnimationPtr MoveBy::reversed(double speed) const {
    return std::make_shared<MoveBy>(shape_, mode(), -delta_, givenDuration() * speed);
}
AnimationPtr MoveBy::copy() const {
    return std::make_shared<MoveBy>(shape_, mode(), delta_, givenDuration());
}

void MoveTo::onStart(AnimWorld&) {
    startPos_ = shape_->transform().position();
    // The offset is measured at start, from wherever the shape then is.
    delta_ = endPos_ - startPos_;
}
void MoveTo::onStep(AnimWorld&, double value) {
    shape_->transform().setPosition(startPos_ + delta_ * value);
}
void MoveTo::onEnd(AnimWorld&) {
    shape_->transform().setPosition(endPos_);
}
AnimationPtr MoveTo::reversed(double speed) const {
    // Moves back by the recorded offset, relative to the position when the reversed animation
    // starts.
    return std::make_shared<MoveBy>(shape_, mode(), -delta_, givenDuration() * speed);
}
AnimationPtr MoveTo::copy() const {
    return std::make_shared<MoveTo>(shape_, mode(), endPos_, givenDuration());
}

// Rotations

void RotateBy::onStart(AnimWorld&) {
    startAngle_ = shape_->transform().angle();
}
void RotateBy::onStep(AnimWorld&, double value) {
    shape_->transform().setAngle(startAngle_ + deltaAngle_ * value);
}
void RotateBy::onEnd(AnimWorld&) {
    shape_->transform().setAngle(startAngle_ + deltaAngle_);
}
AnimationPtr RotateBy::reversed(double speed) const {
    return std::make_shared<RotateBy>(shape_, mode(), -deltaAngle_, givenDuration() * speed);
}
AnimationPtr RotateBy::copy() const {
    return std::make_shared<RotateBy>(shape_, mode(), deltaAngle_, givenDuration());
}

void RotateTo::onStart(AnimWorld&) {
    startAngle_ = shape_->transform().angle();
}
void RotateTo::onStep(AnimWorld&, double value) {
    // Interpolates between the angle recorded at start and the target.
    shape_->transform().setAngle(startAngle_ + (endAngle_ - startAngle_) * value);
}
void RotateTo::onEnd(AnimWorld&) {
    shape_->transform().setAngle(endAngle_);
}
AnimationPtr RotateTo::reversed(double speed) const {
    // Returns to the angle recorded by onStart.
    return std::make_shared<RotateTo>(shape_, mode(), startAngle_, givenDuration() * speed);
}
AnimationPtr RotateTo::copy() const {
    return std::make_shared<RotateTo>(shape_, mode(), endAngle_, givenDuration());
}

// Scales

void ScaleBy::onStart(AnimWorld&) {
    startScale_ = shape_->transform().scale();
}
void ScaleBy::onStep(AnimWorld&, double value) {
    // The factor grows from 1 to scaleBy_. With scaleBy_ 3 at a step value of 0.5, the scale is
    // startScale_ * 2.
    shape_->transform().setScale(startScale_ * ((scaleBy_ - 1) * value + 1));
}
void ScaleBy::onEnd(AnimWorld&) {
    shape_->transform().setScale(startScale_ * scaleBy_);
}
AnimationPtr ScaleBy::reversed(double speed) const {
    // The reciprocal undoes the multiplication.
    return std::make_shared<ScaleBy>(shape_, mode(), 1 / scaleBy_, givenDuration() * speed);
}
AnimationPtr ScaleBy::copy() const {
    return std::make_shared<ScaleBy>(shape_, mode(), scaleBy_, givenDuration());
}

void ScaleTo::onStart(AnimWorld&) {
    startScale_ = shape_->transform().scale();
}
void ScaleTo::onStep(AnimWorld&, double value) {
    shape_->transform().setScale(startScale_ + (endScale_ - startScale_) * value);
}
void ScaleTo::onEnd(AnimWorld&) {
    shape_->transform().setScale(endScale_);
}
AnimationPtr ScaleTo::reversed(double speed) const {
    return std::make_shared<ScaleTo>(shape_, mode(), startScale_, givenDuration() * speed);
}
AnimationPtr ScaleTo::copy() const {
    return std::make_shared<ScaleTo>(shape_, mode(), endScale_, givenDuration());
}

// FlashPoint

void FlashPoint::onStart(AnimWorld&) {
    // The outer ring has no stroke while it flashes.
    point_->setFlashOuterStrokeColor(DynamicColor(Geometry::Color::clear));
}
void FlashPoint::onStep(AnimWorld&, double value) {
    const double r = point_->flashRadius();
    // The outer radius grows from the flash radius r toward 3r, and the fill alpha falls from 0.8
    // toward 0. At a step value of 0.5 this is radius 2r and alpha 0.4.
    point_->setFlashOuterRadius(r + value * (3 * r - r));
    const DynamicColor fill = point_->flashFillColor().value_or(Geometry::Color::clear);
    point_->setFlashOuterFillColor(fill.withAlpha(0.8 - 0.8 * value));
}
void FlashPoint::onEnd(AnimWorld&) {
    // Ends with no visible outer ring.
    point_->setFlashOuterRadius(0);
    point_->setFlashOuterFillColor(DynamicColor(Geometry::Color::clear));
}
AnimationPtr FlashPoint::reversed(double speed) const {
    return std::make_shared<FlashPoint>(point_, mode(), givenDuration() * speed);
}
AnimationPtr FlashPoint::copy() const {
    return std::make_shared<FlashPoint>(point_, mode(), givenDuration());
}

// ColorTransform

namespace {

Geometry::Color mix(const Geometry::Color& a, const Geometry::Color& b, ColorSpace space,
                    double t) {
    const auto lerp = [t](double x, double y) { return x + (y - x) * t; };
    // RGBA mixes each channel linearly. Otherwise the hue, saturation, brightness and alpha
    // components are mixed linearly and converted back.
    if (space == ColorSpace::rgba) {
        return {lerp(a.red, b.red), lerp(a.green, b.green), lerp(a.blue, b.blue),
                lerp(a.alpha, b.alpha)};
    }
    const auto ha = a.hsba();
    const auto hb = b.hsba();
    return Geometry::Color::fromHSBA(lerp(ha.hue, hb.hue), lerp(ha.saturation, hb.saturation),
                                     lerp(ha.brightness, hb.brightness), lerp(ha.alpha, hb.alpha));
}

} // namespace

DynamicColor ColorTransform::interpolate(const DynamicColor& from, const DynamicColor& to,
                                         ColorSpace space, double value) {
    // The light and dark variants are mixed separately in the same space.
    return {mix(from.light, to.light, space, value), mix(from.dark, to.dark, space, value)};
}

void ColorTransform::onStart(AnimWorld&) {
    // The callback receives the exact start and end colours, not interpolated ones.
    if (callback_) {
        callback_(fromColor_);
    }
}
void ColorTransform::onStep(AnimWorld&, double value) {
    if (callback_) {
        callback_(interpolate(fromColor_, toColor_, space_, value));
    }
}
void ColorTransform::onEnd(AnimWorld&) {
    if (callback_) {
        callback_(toColor_);
    }
}
AnimationPtr ColorTransform::reversed(double speed) const {
    // Swapping the colours runs the same transition backwards.
    return std::make_shared<ColorTransform>(mode(), toColor_, fromColor_, space_,
                                            givenDuration() * speed, callback_);
}
AnimationPtr ColorTransform::copy() const {
    return std::make_shared<ColorTransform>(mode(), fromColor_, toColor_, space_, givenDuration(),
                                            callback_);
}

// Circumscribe

void Circumscribe::onStart(AnimWorld& world) {
    // Playing forward, or with cleanup, adds the outline. A reversed run without cleanup works on
    // an outline that is already in the tree.
    if (!reverse_ || cleanup_) {
        addOrRemoveFrom_.insert(world, outline_);
    }
    progressable_->setProgress(reverse_ ? 1 : easing().value);
}
void Circumscribe::onStep(AnimWorld&, double value) {
    // Reversed runs draw the outline away from full progress back toward 0.
    progressable_->setProgress(reverse_ ? 1 - value : value);
}
void Circumscribe::onEnd(AnimWorld& world) {
    progressable_->setProgress(reverse_ ? 0 : easing().value);
    // The outline is removed after a reversed run, or whenever cleanup is set.
    if (cleanup_ || reverse_) {
        addOrRemoveFrom_.remove(world, outline_);
    }
}
AnimationPtr Circumscribe::reversed(double speed) const {
    // Same outline and target, with the direction flipped.
    return std::make_shared<Circumscribe>(outline_, progressable_, mode(), addOrRemoveFrom_,
                                          cleanup_, !reverse_, givenDuration() * speed);
}
// Builds the outline shape from the given shapes and props, then delegates to the outline
// constructor.
Circumscribe::Circumscribe(std::vector<ShapePtr> shapes, CircumferenceProps props, EasingMode mode,
                           AddOrRemoveShapeFrom addOrRemoveFrom, bool cleanup, bool reverse,
                           double duration)
    : Circumscribe(CircumferenceShape::create(std::move(shapes), std::move(props), 1, 1), mode,
                   std::move(addOrRemoveFrom), cleanup, reverse, duration) {}
AnimationPtr Circumscribe::copy() const {
    // Shares the same outline shape and progress object as this one.
    return std::make_shared<Circumscribe>(outline_, progressable_, mode(), addOrRemoveFrom_,
                                          cleanup_, reverse_, givenDuration());
}

} // namespace Anim

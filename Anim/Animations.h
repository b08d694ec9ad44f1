#pragma once

#include "Anim/Easing.h"
#include "Anim/Shape.h"
#include "Anim/ShapeInterfaces.h"
#include "Anim/ShapeProps.h"
#include "geometry/Color.h"
#include "geometry/Point.h"
#include "geometry/Rad.h"
#include "geometry/Vec.h"

#include <functional>
#include <memory>
#include <optional>

namespace Anim {

// Where an animation inserts or removes its shape: under a given parent, nowhere, or under the
// world's root.
class AddOrRemoveShapeFrom {
public:
    enum class Kind { shape, none, world };

    static AddOrRemoveShapeFrom shape(ShapePtr parent) { return {Kind::shape, std::move(parent)}; }
    static AddOrRemoveShapeFrom none() { return {Kind::none, nullptr}; }
    static AddOrRemoveShapeFrom world() { return {Kind::world, nullptr}; }

    Kind kind() const { return kind_; }
    const ShapePtr& parent() const { return parent_; }

    void insert(AnimWorld& world, const ShapePtr& child) const;
    void remove(AnimWorld& world, const ShapePtr& child) const;

    friend bool operator==(const AddOrRemoveShapeFrom&, const AddOrRemoveShapeFrom&) = default;

private:
    AddOrRemoveShapeFrom(Kind kind, ShapePtr parent) : kind_(kind), parent_(std::move(parent)) {}
    Kind kind_;
    ShapePtr parent_;
};

// Every eased animation below takes its shape first, then its easing mode, its parameters and
// its duration in seconds. Position, angle and scale animations write the shape's local
// transform.

class Wait final : public AnimationWithEasing {
public:
    explicit Wait(double duration) : AnimationWithEasing({EasingMode::linear, duration}) {}
    AnimationPtr reversed(double speed = 1) const override;
    AnimationPtr copy() const override;
};

// Calls back with the eased value at every step. Its reversal keeps the duration (speed is not
// applied) and calls the same callback with 1 - value.
class CallbackAnimation final : public AnimationWithEasing {
public:
    using Callback = std::function<void(double value)>;
    CallbackAnimation(EasingMode mode, double duration, Callback callback)
        : AnimationWithEasing({mode, duration}), callback_(std::move(callback)) {}
    AnimationPtr reversed(double speed = 1) const override;
    AnimationPtr copy() const override;

protected:
    void onStep(AnimWorld&, double value) override;

private:
    Callback callback_;
};

// From the alpha the shape has at start to toAlpha.
class FadeAlpha final : public AnimationWithEasing {
public:
    FadeAlpha(ShapePtr shape, EasingMode mode, double toAlpha, double duration)
        : AnimationWithEasing({mode, duration}), shape_(std::move(shape)), toAlpha_(toAlpha) {}
    const ShapePtr& shape() const { return shape_; }
    double fromAlpha() const { return fromAlpha_; }
    double toAlpha() const { return toAlpha_; }
    // Back to the alpha snapshot taken at start.
    AnimationPtr reversed(double speed = 1) const override;
    AnimationPtr copy() const override;

protected:
    void onStart(AnimWorld&) override;
    void onStep(AnimWorld&, double value) override;
    void onEnd(AnimWorld&) override;

private:
    ShapePtr shape_;
    double fromAlpha_ = 0;
    double toAlpha_;
};

// Inserts the shape into addTo and fades it from 0 to 1.
class FadeIn final : public AnimationWithEasing {
public:
    FadeIn(ShapePtr shape, EasingMode mode, AddOrRemoveShapeFrom addTo, double duration)
        : AnimationWithEasing({mode, duration}), shape_(std::move(shape)),
          addTo_(std::move(addTo)) {}
    AnimationPtr reversed(double speed = 1) const override;
    AnimationPtr copy() const override;

protected:
    void onStart(AnimWorld& world) override;
    void onStep(AnimWorld&, double value) override;
    void onEnd(AnimWorld&) override;

private:
    ShapePtr shape_;
    AddOrRemoveShapeFrom addTo_;
};

// Fades the shape from 1 to 0, then removes it from removeFrom.
class FadeOut final : public AnimationWithEasing {
public:
    FadeOut(ShapePtr shape, EasingMode mode, AddOrRemoveShapeFrom removeFrom, double duration)
        : AnimationWithEasing({mode, duration}), shape_(std::move(shape)),
          removeFrom_(std::move(removeFrom)) {}
    AnimationPtr reversed(double speed = 1) const override;
    AnimationPtr copy() const override;

protected:
    void onStart(AnimWorld&) override;
    void onStep(AnimWorld&, double value) override;
    void onEnd(AnimWorld& world) override;

private:
    ShapePtr shape_;
    AddOrRemoveShapeFrom removeFrom_;
};

// Draws a progressable shape from progress 0 to 1 after inserting it into addTo; removes it
// again at the end when `remove` is set.
class Show final : public AnimationWithEasing {
public:
    template <ProgressableShape S>
    Show(std::shared_ptr<S> shape, EasingMode mode, AddOrRemoveShapeFrom addTo, bool remove,
         double duration)
        : Show(ShapePtr(shape), std::shared_ptr<Progressable>(shape), mode, std::move(addTo),
               remove, duration) {}
    Show(ShapePtr shape, std::shared_ptr<Progressable> progressable, EasingMode mode,
         AddOrRemoveShapeFrom addTo, bool remove, double duration)
        : AnimationWithEasing({mode, duration}), shape_(std::move(shape)),
          progressable_(std::move(progressable)), addTo_(std::move(addTo)), remove_(remove) {}
    AnimationPtr reversed(double speed = 1) const override;
    AnimationPtr copy() const override;

protected:
    void onStart(AnimWorld& world) override;
    void onStep(AnimWorld&, double value) override;
    void onEnd(AnimWorld& world) override;

private:
    ShapePtr shape_;
    std::shared_ptr<Progressable> progressable_;
    AddOrRemoveShapeFrom addTo_;
    bool remove_;
};

// Undraws a progressable shape from progress 1 to 0 (inserting it into removeFrom first when
// `add` is set), then removes it from removeFrom.
class Hide final : public AnimationWithEasing {
public:
    template <ProgressableShape S>
    Hide(std::shared_ptr<S> shape, EasingMode mode, AddOrRemoveShapeFrom removeFrom, bool add,
         double duration)
        : Hide(ShapePtr(shape), std::shared_ptr<Progressable>(shape), mode, std::move(removeFrom),
               add, duration) {}
    Hide(ShapePtr shape, std::shared_ptr<Progressable> progressable, EasingMode mode,
         AddOrRemoveShapeFrom removeFrom, bool add, double duration)
        : AnimationWithEasing({mode, duration}), shape_(std::move(shape)),
          progressable_(std::move(progressable)), removeFrom_(std::move(removeFrom)), add_(add) {}
    AnimationPtr reversed(double speed = 1) const override;
    AnimationPtr copy() const override;

protected:
    void onStart(AnimWorld& world) override;
    void onStep(AnimWorld&, double value) override;
    void onEnd(AnimWorld& world) override;

private:
    ShapePtr shape_;
    std::shared_ptr<Progressable> progressable_;
    AddOrRemoveShapeFrom removeFrom_;
    bool add_;
};

class MoveBy final : public AnimationWithEasing {
public:
    MoveBy(ShapePtr shape, EasingMode mode, Geometry::Vec delta, double duration)
        : AnimationWithEasing({mode, duration}), shape_(std::move(shape)), delta_(delta) {}
    AnimationPtr reversed(double speed = 1) const override;
    AnimationPtr copy() const override;

protected:
    void onStart(AnimWorld&) override;
    void onStep(AnimWorld&, double value) override;
    void onEnd(AnimWorld&) override;

private:
    ShapePtr shape_;
    Geometry::Vec delta_;
    Geometry::Point startPos_;
};

class MoveTo final : public AnimationWithEasing {
public:
    MoveTo(ShapePtr shape, EasingMode mode, Geometry::Point endPos, double duration)
        : AnimationWithEasing({mode, duration}), shape_(std::move(shape)), endPos_(endPos) {}
    // A MoveBy of minus the distance found at start.
    AnimationPtr reversed(double speed = 1) const override;
    AnimationPtr copy() const override;

protected:
    void onStart(AnimWorld&) override;
    void onStep(AnimWorld&, double value) override;
    void onEnd(AnimWorld&) override;

private:
    ShapePtr shape_;
    Geometry::Point endPos_;
    Geometry::Vec delta_;
    Geometry::Point startPos_;
};

class RotateBy final : public AnimationWithEasing {
public:
    RotateBy(ShapePtr shape, EasingMode mode, Geometry::Rad deltaAngle, double duration)
        : AnimationWithEasing({mode, duration}), shape_(std::move(shape)), deltaAngle_(deltaAngle) {
    }
    AnimationPtr reversed(double speed = 1) const override;
    AnimationPtr copy() const override;

protected:
    void onStart(AnimWorld&) override;
    void onStep(AnimWorld&, double value) override;
    void onEnd(AnimWorld&) override;

private:
    ShapePtr shape_;
    Geometry::Rad startAngle_;
    Geometry::Rad deltaAngle_;
};

class RotateTo final : public AnimationWithEasing {
public:
    RotateTo(ShapePtr shape, EasingMode mode, Geometry::Rad endAngle, double duration)
        : AnimationWithEasing({mode, duration}), shape_(std::move(shape)), endAngle_(endAngle) {}
    AnimationPtr reversed(double speed = 1) const override;
    AnimationPtr copy() const override;

protected:
    void onStart(AnimWorld&) override;
    void onStep(AnimWorld&, double value) override;
    void onEnd(AnimWorld&) override;

private:
    ShapePtr shape_;
    Geometry::Rad startAngle_;
    Geometry::Rad endAngle_;
};

class ScaleBy final : public AnimationWithEasing {
public:
    ScaleBy(ShapePtr shape, EasingMode mode, double scaleBy, double duration)
        : AnimationWithEasing({mode, duration}), shape_(std::move(shape)), scaleBy_(scaleBy) {}
    AnimationPtr reversed(double speed = 1) const override;
    AnimationPtr copy() const override;

protected:
    void onStart(AnimWorld&) override;
    void onStep(AnimWorld&, double value) override;
    void onEnd(AnimWorld&) override;

private:
    ShapePtr shape_;
    double startScale_ = 1;
    double scaleBy_;
};

class ScaleTo final : public AnimationWithEasing {
public:
    ScaleTo(ShapePtr shape, EasingMode mode, double endScale, double duration)
        : AnimationWithEasing({mode, duration}), shape_(std::move(shape)), endScale_(endScale) {}
    AnimationPtr reversed(double speed = 1) const override;
    AnimationPtr copy() const override;

protected:
    void onStart(AnimWorld&) override;
    void onStep(AnimWorld&, double value) override;
    void onEnd(AnimWorld&) override;

private:
    ShapePtr shape_;
    double startScale_ = 1;
    double endScale_;
};

// A halo that grows from the point's radius to three times it while fading out.
class FlashPoint final : public AnimationWithEasing {
public:
    template <FlashablePointShape S>
    FlashPoint(std::shared_ptr<S> shape, EasingMode mode, double duration)
        : FlashPoint(std::shared_ptr<FlashablePoint>(shape), mode, duration) {}
    FlashPoint(std::shared_ptr<FlashablePoint> point, EasingMode mode, double duration)
        : AnimationWithEasing({mode, duration}), point_(std::move(point)) {}
    AnimationPtr reversed(double speed = 1) const override;
    AnimationPtr copy() const override;

protected:
    void onStart(AnimWorld&) override;
    void onStep(AnimWorld&, double value) override;
    void onEnd(AnimWorld&) override;

private:
    std::shared_ptr<FlashablePoint> point_;
};

enum class ColorSpace { rgba, hsba };

// Interpolates between two colours component by component in the given space (both members of
// a light/dark pair alike) and hands each step's colour to the callback.
class ColorTransform final : public AnimationWithEasing {
public:
    using Callback = std::function<void(const Geometry::DynamicColor&)>;
    ColorTransform(EasingMode mode, Geometry::DynamicColor fromColor,
                   Geometry::DynamicColor toColor, ColorSpace space, double duration,
                   Callback callback)
        : AnimationWithEasing({mode, duration}), callback_(std::move(callback)),
          fromColor_(fromColor), toColor_(toColor), space_(space) {}
    // Reads the object's current colour as the start and writes every step back through
    // `set`; the object is held weakly.
    template <class T>
    static std::shared_ptr<ColorTransform>
    onProperty(const std::shared_ptr<T>& object,
               std::function<Geometry::DynamicColor(const T&)> get,
               std::function<void(T&, const Geometry::DynamicColor&)> set, EasingMode mode,
               Geometry::DynamicColor toColor, ColorSpace space, double duration) {
        std::weak_ptr<T> weak = object;
        return std::make_shared<ColorTransform>(
            mode, get(*object), toColor, space, duration,
            [weak, set = std::move(set)](const Geometry::DynamicColor& color) {
                if (const auto o = weak.lock()) {
                    set(*o, color);
                }
            });
    }

    // The colour at eased progress value.
    static Geometry::DynamicColor interpolate(const Geometry::DynamicColor& from,
                                              const Geometry::DynamicColor& to, ColorSpace space,
                                              double value);

    AnimationPtr reversed(double speed = 1) const override;
    AnimationPtr copy() const override;

protected:
    void onStart(AnimWorld&) override;
    void onStep(AnimWorld&, double value) override;
    void onEnd(AnimWorld&) override;

private:
    Callback callback_;
    Geometry::DynamicColor fromColor_;
    Geometry::DynamicColor toColor_;
    ColorSpace space_;
};

// Draws an outline shape (built around other shapes by its maker) with its progress; with
// `reverse` it undraws it. The outline is inserted into addOrRemoveFrom at start (unless
// reversing without cleanup) and removed at the end when `cleanup` or `reverse`.
class Circumscribe final : public AnimationWithEasing {
public:
    template <ProgressableShape S>
    Circumscribe(std::shared_ptr<S> outline, EasingMode mode, AddOrRemoveShapeFrom addOrRemoveFrom,
                 bool cleanup, bool reverse, double duration)
        : Circumscribe(ShapePtr(outline), std::shared_ptr<Progressable>(outline), mode,
                       std::move(addOrRemoveFrom), cleanup, reverse, duration) {}
    Circumscribe(ShapePtr outline, std::shared_ptr<Progressable> progressable, EasingMode mode,
                 AddOrRemoveShapeFrom addOrRemoveFrom, bool cleanup, bool reverse, double duration)
        : AnimationWithEasing({mode, duration}), outline_(std::move(outline)),
          progressable_(std::move(progressable)), addOrRemoveFrom_(std::move(addOrRemoveFrom)),
          cleanup_(cleanup), reverse_(reverse) {}
    // Builds its own outline around the shapes: a CircumferenceShape with the props, progress 1
    // and unit length 1.
    Circumscribe(std::vector<ShapePtr> shapes, CircumferenceProps props, EasingMode mode,
                 AddOrRemoveShapeFrom addOrRemoveFrom, bool cleanup, bool reverse,
                 double duration);
    const ShapePtr& circumferenceShape() const { return outline_; }
    AnimationPtr reversed(double speed = 1) const override;
    AnimationPtr copy() const override;

protected:
    void onStart(AnimWorld& world) override;
    void onStep(AnimWorld&, double value) override;
    void onEnd(AnimWorld& world) override;

private:
    ShapePtr outline_;
    std::shared_ptr<Progressable> progressable_;
    AddOrRemoveShapeFrom addOrRemoveFrom_;
    bool cleanup_;
    bool reverse_;
};

} // namespace Anim

/*
 * Test doubles for the world and shape tests. TestShape implements every shape capability and
 * records what happens to it in public fields: taps, drag steps, gesture broadcasts and flash
 * settings. Its hitBox, onlyMode and fixedBox fields let a test script hit results and bounding
 * boxes. LogAnimation appends each start, update and end to a log owned by the caller and finishes
 * after a fixed number of updates that advance it, so tests can check call order across
 * animations.
 */
#pragma once

#include "Anim/AnimWorld.h"
#include "Anim/Animation.h"
#include "Anim/Shape.h"
#include "Anim/ShapeInterfaces.h"

#include <optional>
#include <string>
#include <vector>

namespace AnimTest {

// A shape with every capability, recording what is done to it.
class TestShape final : public Anim::Shape,
                        public Anim::Progressable,
                        public Anim::ShapeClone,
                        public Anim::CopiesSelf,
                        public Anim::FlashablePoint,
                        public Anim::Tappable,
                        public Anim::Draggable {
public:
    // Instances should come from here, because hitTest returns shared_from_this, which needs the
    // shape to be owned by a shared pointer.
    static std::shared_ptr<TestShape> create(std::string name = {}) {
        auto s = Anim::makeShape<TestShape>();
        s->name = std::move(name);
        return s;
    }

    Anim::Base& base() override { return base_; }
    const Anim::Base& base() const override { return base_; }
    double alpha() const override { return alpha_; }
    void setAlpha(double alpha) override { alpha_ = alpha; }

    // Hit when the world point lies in hitBox (world coordinates) and the mode is accepted.
    Anim::ShapePtr hitTest(const Anim::PixelSpace& space, Anim::HitTesting mode,
                           Geometry::Point point) override {
        // The mode is accepted when there is no onlyMode, when it matches, or when the query is
        // any. A miss falls back to Shape::hitTest, which lets children be found.
        if (hitBox && hitBox->contains(point) &&
            (!onlyMode || *onlyMode == mode || mode == Anim::HitTesting::any)) {
            return shared_from_this();
        }
        return Shape::hitTest(space, mode, point);
    }
    void onGesture(const std::shared_ptr<Anim::Draggable>& dragging,
                   const Anim::PixelSpace& space) override {
        // Records the raw pointer so tests can compare the dragged shape's identity before the
        // broadcast goes on.
        gestures.push_back(dragging.get());
        Shape::onGesture(dragging, space);
    }

    void update(const Anim::PixelSpace& space, double dt) override {
        Shape::update(space, dt);
        // Runs after the base update so the fixed box overrides whatever Shape::update computed.
        if (fixedBox) {
            base_.setBoundingBox(*fixedBox);
        }
    }

    double progress() const override { return progress_; }
    void setProgress(double p) override { progress_ = p; }

    // A clone copies value and transform under a suffixed name, while copySelf copies value only;
    // restore reads value back and throws std::bad_cast if the copy is not a TestShape.
    Anim::ShapePtr clone() const override {
        auto c = create(name + " clone");
        c->value = value;
        c->transform().copyFrom(base_.transform());
        return c;
    }
    std::shared_ptr<Anim::CopiesSelf> copySelf() const override {
        auto c = create(name + " copy");
        c->value = value;
        return c;
    }
    void restore(const Anim::CopiesSelf& copy) override {
        value = dynamic_cast<const TestShape&>(copy).value;
    }

    double flashRadius() const override { return radius; }
    std::optional<Geometry::DynamicColor> flashFillColor() const override { return fill; }
    void setFlashOuterRadius(double r) override { outerRadius = r; }
    void setFlashOuterFillColor(std::optional<Geometry::DynamicColor> c) override { outerFill = c; }
    void setFlashOuterStrokeColor(std::optional<Geometry::DynamicColor> c) override {
        outerStroke = c;
    }

    void tap(Geometry::Point at) override { taps.push_back(at); }
    void beginDrag() override { drags.push_back("begin"); }
    void drag(Geometry::Point) override { drags.push_back("drag"); }
    void endDrag() override { drags.push_back("end"); }

    std::string name;
    int value = 0;
    std::optional<Geometry::Rect> hitBox;
    std::optional<Geometry::Rect> fixedBox; // kept as the bounding box after every update
    std::optional<Anim::HitTesting> onlyMode;
    std::vector<const Anim::Draggable*> gestures;
    std::vector<Geometry::Point> taps;
    std::vector<std::string> drags;
    double radius = 4;
    std::optional<Geometry::DynamicColor> fill;
    // Stays -1 until setFlashOuterRadius is called, so a test can tell whether a flash ever set
    // it.
    double outerRadius = -1;
    std::optional<Geometry::DynamicColor> outerFill;
    std::optional<Geometry::DynamicColor> outerStroke;

private:
    Anim::Base base_;
    double alpha_ = 1;
    // Starts halfway so both drawing and undrawing have room to move.
    double progress_ = 0.5;
};

// An animation that logs its calls and is done after a number of updates with progress.
class LogAnimation final : public Anim::Animation {
public:
    // The log is held by pointer, so it must outlive this animation and every copy or reverse made
    // from it.
    LogAnimation(std::string name, std::vector<std::string>& log, int steps)
        : name_(std::move(name)), log_(&log), steps_(steps) {}

    Anim::AnimationState state() const override { return state_; }
    // Reports one second per step.
    double duration() const override { return steps_; }
    // Each call logs dt through std::to_string, e.g. "update a 1.000000". A call that takes a step
    // returns true, and state becomes done on the step that reaches steps_; any call after that
    // returns false without stepping. With 0 steps the first update already returns false.
    bool update(Anim::AnimWorld&, double dt) override {
        log_->push_back("update " + name_ + " " + std::to_string(dt));
        if (taken_ == steps_) {
            state_ = Anim::AnimationState::done;
            return false;
        }
        ++taken_;
        if (taken_ == steps_) {
            state_ = Anim::AnimationState::done;
        }
        return true;
    }
    void start(Anim::AnimWorld&) override {
        log_->push_back("start " + name_);
        state_ = Anim::AnimationState::running;
    }
    void end(Anim::AnimWorld&) override { log_->push_back("end " + name_); }
    // The reverse appends a prime to the name, shares the log and starts with a fresh counter.
    Anim::AnimationPtr reversed(double) const override {
        return std::make_shared<LogAnimation>(name_ + "'", *log_, steps_);
    }
    Anim::AnimationPtr copy() const override {
        return std::make_shared<LogAnimation>(name_, *log_, steps_);
    }

private:
    std::string name_;
    std::vector<std::string>* log_;
    int steps_;
    int taken_ = 0;
    Anim::AnimationState state_ = Anim::AnimationState::idle;
};

} // namespace AnimTest

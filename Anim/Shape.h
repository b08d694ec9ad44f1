#pragma once

#include "Anim/Base.h"
#include "Anim/PixelSpace.h"
#include "geometry/Point.h"

#include <memory>
#include <utility>

namespace Anim {

enum class HitTesting { any, drag, tap };

// A shape the learner can drag (world points).
class Draggable {
public:
    virtual ~Draggable() = default;
    virtual void beginDrag() = 0;
    virtual void drag(Geometry::Point to) = 0;
    virtual void endDrag() = 0;
};

// A shape the learner can tap (world point).
class Tappable {
public:
    virtual ~Tappable() = default;
    virtual void tap(Geometry::Point at) = 0;
};

// Everything drawable. The scene-graph operations forward to base() unless a shape gives its
// own; identity is object identity. Capabilities (Draggable, Tappable, Progressable, ...) are
// separate interfaces a shape class adds beside this one.
class Shape : public BaseProtocol, public std::enable_shared_from_this<Shape> {
public:
    virtual Base& base() = 0;
    virtual const Base& base() const = 0;
    virtual double alpha() const = 0;
    virtual void setAlpha(double alpha) = 0;
    // Told after every drag step; by default passed to every child in order.
    virtual void onGesture(const std::shared_ptr<Draggable>& dragging, const PixelSpace& space);
    // point is a world point. By default every child is asked in order and the last answer
    // wins, so the child drawn last (on top) is hit.
    virtual ShapePtr hitTest(const PixelSpace& space, HitTesting mode, Geometry::Point point);

    Transform& transform() override { return base().transform(); }
    Transform& worldTransform() override { return base().worldTransform(); }
    ShapePtr parent() const override { return base().parent(); }
    void setParent(const ShapePtr& parent) override { base().setParent(parent); }
    const std::vector<ShapePtr>& children() const override { return base().children(); }
    Geometry::Rect boundingBox() const override { return base().boundingBox(); }
    void addChild(const ShapePtr& child) override { base().addChild(child); }
    ShapePtr removeChild(std::size_t index) override { return base().removeChild(index); }
    void update(const PixelSpace& space, double dt) override { base().update(space, dt); }
};

// Creates a shape and makes it the owner of its node.
template <class T, class... Args> std::shared_ptr<T> makeShape(Args&&... args) {
    auto shape = std::make_shared<T>(std::forward<Args>(args)...);
    shape->base().setOwner(shape);
    return shape;
}

// The plain group shape.
class BaseShape : public Shape {
public:
    static std::shared_ptr<BaseShape> create() { return makeShape<BaseShape>(); }

    Base& base() override { return base_; }
    const Base& base() const override { return base_; }
    double alpha() const override { return alpha_; }
    void setAlpha(double alpha) override { alpha_ = alpha; }

private:
    double alpha_ = 1;
    Base base_;
};

} // namespace Anim

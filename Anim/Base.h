#pragma once

#include "Anim/PixelSpace.h"
#include "Anim/Transform.h"
#include "geometry/Rect.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace Anim {

class Shape;
using ShapePtr = std::shared_ptr<Shape>;

// A node of the scene graph.
class BaseProtocol {
public:
    virtual ~BaseProtocol() = default;

    // Relative to the parent.
    virtual Transform& transform() = 0;
    // Relative to the world; recomputed on read when an ancestor or the node moved. Only the
    // engine may change it.
    virtual Transform& worldTransform() = 0;
    virtual ShapePtr parent() const = 0;
    virtual void setParent(const ShapePtr& parent) = 0;
    // Drawing and hit-testing order.
    virtual const std::vector<ShapePtr>& children() const = 0;
    // In the owner's local coordinates.
    virtual Geometry::Rect boundingBox() const = 0;
    // Nothing when the child is already there (identity).
    virtual void addChild(const ShapePtr& child) = 0;
    // An index outside the children is a programming error.
    virtual ShapePtr removeChild(std::size_t index) = 0;
    // Per-frame hook with the frame's pixel space and elapsed seconds.
    virtual void update(const PixelSpace& space, double dt) = 0;
};

// The node every shape embeds as its `base`. It refers to its owner and parent weakly and to its
// children strongly. The owning shape calls setOwner right after creating itself (makeShape
// does that).
class Base final : public BaseProtocol {
public:
    Base();
    ~Base() override;
    Base(const Base&) = delete;
    Base& operator=(const Base&) = delete;

    ShapePtr owner() const { return owner_.lock(); }
    void setOwner(const ShapePtr& owner) { owner_ = owner; }

    Transform& transform() override { return transform_; }
    const Transform& transform() const { return transform_; }
    Transform& worldTransform() override;
    ShapePtr parent() const override { return parent_.lock(); }
    // Assigning the current parent does nothing; otherwise the owner leaves the old parent's
    // children, joins the new parent's, and the world transform is marked dirty.
    void setParent(const ShapePtr& parent) override;
    const std::vector<ShapePtr>& children() const override { return children_; }
    Geometry::Rect boundingBox() const override { return boundingBox_; }
    void setBoundingBox(const Geometry::Rect& box) { boundingBox_ = box; }
    void addChild(const ShapePtr& child) override;
    ShapePtr removeChild(std::size_t index) override;
    // Children first, then the bounding box becomes the union of their boxes mapped through
    // their local transforms (Rect::zero without children).
    void update(const PixelSpace& space, double dt) override;

    // This node and every descendant.
    void markWorldTransformDirty();
    bool isWorldTransformDirty() const { return isWorldTransformDirty_; }
    bool isWorldTransformUpdating() const { return isWorldTransformUpdating_; }

    std::optional<std::size_t> indexOf(const Shape& child) const;
    // Finds the child by identity and removes it there; false when it is not a child.
    bool removeChild(const Shape& child);

    // The union of the children's boxes mapped through their local transforms.
    Geometry::Rect childrenBoundingBox() const;

private:
    std::weak_ptr<Shape> owner_;
    std::weak_ptr<Shape> parent_;
    std::vector<ShapePtr> children_;
    Transform transform_;
    Geometry::Rect boundingBox_ = Geometry::Rect::zero;
    Transform worldTransform_;
    bool isWorldTransformDirty_ = true;
    bool isWorldTransformUpdating_ = false;
};

} // namespace Anim

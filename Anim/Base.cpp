/*
 * Implements the scene-graph node: two-way parent/child links, a local transform whose changes
 * mark the node and all descendants dirty, and a world transform rebuilt lazily from the parent's.
 * setParent, addChild and removeChild call one another, and each returns early when the link
 * already holds, so one call updates both sides once.
 */
#include "Anim/Base.h"

#include "Anim/Shape.h"
#include "foundation/Fatal.h"

namespace Anim {

Base::Base() {
    transform_.onChange = [this] { markWorldTransformDirty(); };
    // Any write to the world transform outside worldTransform()'s own recompute aborts.
    worldTransform_.onChange = [this] {
        if (!isWorldTransformUpdating_) {
            Common::fatal("Updating world transform is not supported yet");
        }
    };
}

Base::~Base() {
    // Someone may still hold a reference to a transform; it must not call back into us.
    transform_.onChange = nullptr;
    worldTransform_.onChange = nullptr;
}

Transform& Base::worldTransform() {
    if (!isWorldTransformDirty_) {
        return worldTransform_;
    }
    // Raised so the writes below pass the fatal check in the constructor's onChange.
    isWorldTransformUpdating_ = true;
    worldTransform_.copyFrom(transform_);
    if (const ShapePtr p = parent()) {
        // Recurses up the ancestors; each one recomputes only if it is dirty.
        Transform& pw = p->worldTransform();
        worldTransform_.setAngle(pw.angle() + transform_.angle());
        worldTransform_.setScale(pw.scale() * transform_.scale());
        // The local position goes through the parent's world affine, so the parent's scale and
        // rotation apply to the offset too.
        worldTransform_.setPosition(pw.affine().apply(transform_.position()));
    }
    isWorldTransformDirty_ = false;
    isWorldTransformUpdating_ = false;
    return worldTransform_;
}

void Base::setParent(const ShapePtr& parent) {
    const ShapePtr old = parent_.lock();
    if (old == parent) {
        return;
    }
    // Assign first: the removal and addition below call back here and must find nothing to do.
    parent_ = parent;
    const ShapePtr self = owner();
    // With the owner expired, only the weak parent link changes.
    if (old && self) {
        if (const auto index = old->base().indexOf(*self)) {
            old->removeChild(*index);
        }
    }
    if (parent && self) {
        // addChild calls setParent back, which returns early because parent_ already matches.
        parent->addChild(self);
    }
    markWorldTransformDirty();
}

std::optional<std::size_t> Base::indexOf(const Shape& child) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == &child) {
            return i;
        }
    }
    return std::nullopt;
}

void Base::addChild(const ShapePtr& child) {
    if (!child || indexOf(*child)) {
        return;
    }
    // Pushed before setParent so that setParent's own call to parent->addChild finds the child via
    // indexOf and stops.
    children_.push_back(child);
    child->setParent(owner());
}

ShapePtr Base::removeChild(std::size_t index) {
    if (index >= children_.size()) {
        Common::fatal("index out of bounds");
    }
    // The copy keeps the child alive after it leaves children_.
    ShapePtr child = children_[index];
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    const ShapePtr self = owner();
    // Skips the reset when the child already has another parent, as when setParent moved it there
    // first.
    if (self && child->parent() == self) {
        child->setParent(nullptr);
    }
    return child;
}

bool Base::removeChild(const Shape& child) {
    if (const auto index = indexOf(child)) {
        removeChild(*index);
        return true;
    }
    return false;
}

void Base::markWorldTransformDirty() {
    isWorldTransformDirty_ = true;
    for (const ShapePtr& child : children_) {
        child->base().markWorldTransformDirty();
    }
}

Geometry::Rect Base::childrenBoundingBox() const {
    if (children_.empty()) {
        return Geometry::Rect::zero;
    }
    // Starts from the null rect so the first union yields the first child's box; the empty case
    // returns zero instead.
    Geometry::Rect box = Geometry::Rect::null;
    for (const ShapePtr& child : children_) {
        box = box.unionWith(child->boundingBox().transformed(child->transform().affine()));
    }
    return box;
}

void Base::update(const PixelSpace& space, double dt) {
    // By index: a child's update may change this node's children.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // The copy keeps the child alive even if its own update removes it.
        const ShapePtr child = children_[i];
        child->update(space, dt);
    }
    boundingBox_ = childrenBoundingBox();
}

} // namespace Anim

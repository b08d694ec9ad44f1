/*
 * Default scene-graph behaviour for shapes: gestures go to every child in order, and hit tests
 * return the last child hit.
 */
#include "Anim/Shape.h"

namespace Anim {

void Shape::onGesture(const std::shared_ptr<Draggable>& dragging, const PixelSpace& space) {
    const auto& kids = children();
    for (std::size_t i = 0; i < kids.size(); ++i) {
        // The copy keeps the child alive during its call, and the size is reread on every pass.
        const ShapePtr child = kids[i];
        child->onGesture(dragging, space);
    }
}

ShapePtr Shape::hitTest(const PixelSpace& space, HitTesting mode, Geometry::Point point) {
    ShapePtr hit;
    for (const ShapePtr& child : children()) {
        if (ShapePtr h = child->hitTest(space, mode, point)) {
            hit = std::move(h);
        }
    }
    return hit;
}

} // namespace Anim

/*
 * Translates the view's gesture callbacks into changes on an AnimWorld held through a weak
 * pointer, so every handler quietly does nothing once the world is gone. View points are first
 * mapped into world coordinates with worldPoint, flipping y. Pinches rescale the visible x and y
 * ranges around the finger. Pans either drag the Draggable shape hit at the start of the gesture
 * or shift the ranges. After each pan step, the world's gesture updaters and root's children are
 * told which shape, if any, is being dragged. Taps reach the Tappable shape under the finger, and
 * only when the gesture has ended.
 */
#include "Anim/AnimGestureHandler.h"

#include "Anim/AnimWorld.h"
#include "foundation/Fatal.h"

#include <cmath>
#include <optional>
#include <vector>

namespace Anim {

using Geometry::Point;
using Geometry::Range;
using Geometry::Vec;

// Values 0 to 5 match the enumerators in declaration order; anything else stops the program.
AnimGestureState animGestureState(int raw) {
    if (raw < 0 || raw > 5) {
        Common::fatal("Unknown gesture recognizer state");
    }
    return static_cast<AnimGestureState>(raw);
}

Point worldPoint(const AnimWorld& world, Point viewPoint) {
    const Range x = world.xRange();
    const Range y = world.yRange();
    const Geometry::Size size = world.size();
    // Linear map from view to world. With an x range of -100...100 and a width of 200, view x 50
    // gives -100 + 200 * 50 / 200 = -50. Y is measured from the bottom so that up in the view is
    // up in the world.
    return {x.min + x.length() * viewPoint.x / size.width,
            y.min + y.length() * (size.height - viewPoint.y) / size.height};
}

namespace {

// c + (range - c) * factor, unless an end is not finite or the length leaves (1e-6, 1e6).
std::optional<Range> zoomed(Range range, double center, double factor) {
    // Scales each end's distance from the centre. Range 0...10, centre 5, factor 0.5 gives
    // 2.5...7.5.
    const Range out{center + (range.min - center) * factor, center + (range.max - center) * factor};
    const double length = out.length();
    if (!std::isfinite(out.min) || !std::isfinite(out.max) || !(length > 1e-6 && length < 1e6)) {
        return std::nullopt;
    }
    return out;
}

} // namespace

void AnimGestureHandler::handlePinch(AnimGestureState state, Point location, double scale) {
    if (state == AnimGestureState::cancelled || state == AnimGestureState::failed) {
        return;
    }
    // A new gesture compares against the recogniser's starting scale of 1.
    if (state == AnimGestureState::possible || state == AnimGestureState::began) {
        previousScale_ = 1;
    }
    // A near-zero scale on either side would make the ratio blow up or collapse. The value is
    // recorded and this step is skipped.
    if (std::abs(previousScale_) <= 1e-8 || std::abs(scale) <= 1e-8) {
        previousScale_ = scale;
        return;
    }
    // Old over new: a scale going from 1 to 2 gives 0.5, halving the ranges, which zooms in around
    // the finger.
    const double factor = previousScale_ / scale;
    previousScale_ = scale;
    const auto world = world_.lock();
    if (!world) {
        return;
    }
    const Point c = worldPoint(*world, location);
    std::optional<Range> x;
    std::optional<Range> y;
    // Both axes are computed before either is applied. If the y range would be rejected, the x
    // range is left unchanged too, so a pinch never zooms only one axis by accident.
    if (props_.zoomX && !(x = zoomed(world->xRange(), c.x, factor))) {
        return;
    }
    if (props_.zoomY && !(y = zoomed(world->yRange(), c.y, factor))) {
        return;
    }
    if (x) {
        world->setXRange(*x);
    }
    if (y) {
        world->setYRange(*y);
    }
}

void AnimGestureHandler::endDragging() {
    previousTranslation_ = Vec::zero;
    // Moving out of dragging_ leaves it empty while endDrag runs, so nothing reached from there
    // sees a drag still in progress.
    if (const auto dragged = std::move(dragging_)) {
        dragged->endDrag();
    }
    dragging_ = nullptr;
}

void AnimGestureHandler::handlePan(AnimGestureState state, Vec translation, Point location) {
    if (state == AnimGestureState::cancelled || state == AnimGestureState::failed) {
        endDragging();
        return;
    }
    const auto world = world_.lock();
    if (!world) {
        return;
    }
    // A new gesture forgets the last translation and any earlier dragged shape.
    if (state == AnimGestureState::possible || state == AnimGestureState::began) {
        previousTranslation_ = Vec::zero;
        dragging_ = nullptr;
    }
    const Point at = worldPoint(*world, location);
    // The hit test runs only when the gesture begins. Later steps keep acting on that shape even
    // if the finger leaves it.
    if (state == AnimGestureState::began) {
        const ShapePtr hit = world->root()->hitTest(world->pixelSpace(), HitTesting::drag, at);
        if (auto draggable = std::dynamic_pointer_cast<Draggable>(hit)) {
            dragging_ = std::move(draggable);
            dragging_->beginDrag();
        }
    }
    // The recogniser reports translation since the start, so the step is the difference from the
    // last report.
    const Vec delta = translation - previousTranslation_;
    previousTranslation_ = translation;

    if (dragging_) {
        // A view that is not laid out gives no usable point; the shape stays where it is.
        if (at.isFinite()) {
            dragging_->drag(at);
        }
    } else {
        const Geometry::Size size = world->size();
        const Range x = world->xRange();
        const Range y = world->yRange();
        // View y points down, world y up: the world follows the finger.
        const double dx = delta.x * x.length() / size.width;
        // Ten points across a 100-point width showing 200 units gives dx = 20. The range then
        // moves by -20, so the content follows the finger.
        const double dy = -delta.y * y.length() / size.height;
        if (props_.panX && std::isfinite(dx)) {
            world->setXRange(x.offset(-dx));
        }
        if (props_.panY && std::isfinite(dy)) {
            world->setYRange(y.offset(-dy));
        }
    }

    const std::shared_ptr<Draggable> dragged = dragging_;
    // Copies of the lists: callbacks that add updaters or children do not disturb these loops.
    const std::vector<AnimWorld::GestureUpdater> updaters = world->onGestureUpdaters();
    for (const auto& updater : updaters) {
        updater(dragged);
    }
    const PixelSpace space = world->pixelSpace();
    const std::vector<ShapePtr> children = world->root()->children();
    for (const ShapePtr& child : children) {
        child->onGesture(dragged, space);
    }

    // The drag ends only after the final position has been passed to the updaters and children.
    if (state == AnimGestureState::ended) {
        endDragging();
    }
}

void AnimGestureHandler::handleTap(AnimGestureState state, Point location) {
    // Only a completed tap counts, and only when taps are enabled.
    if (state != AnimGestureState::ended || !props_.tap) {
        return;
    }
    const auto world = world_.lock();
    if (!world) {
        return;
    }
    const Point at = worldPoint(*world, location);
    const ShapePtr hit = world->root()->hitTest(world->pixelSpace(), HitTesting::tap, at);
    // A hit shape that is not Tappable is ignored.
    if (auto tappable = std::dynamic_pointer_cast<Tappable>(hit)) {
        tappable->tap(at);
    }
}

} // namespace Anim

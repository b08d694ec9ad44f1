#pragma once

#include "Anim/PixelSpace.h"
#include "Anim/Shape.h"
#include "geometry/Point.h"
#include "geometry/Size.h"
#include "geometry/Vec.h"

#include <memory>

namespace Anim {

class AnimWorld;

// Which gestures act on the world itself; `tap` also decides whether taps reach shapes.
struct AnimGestureProps {
    bool zoomX = true;
    bool zoomY = true;
    bool panX = true;
    bool panY = true;
    bool tap = true;
    friend bool operator==(const AnimGestureProps&, const AnimGestureProps&) = default;
};

// Numbered like the platform's recogniser states.
enum class AnimGestureState { possible, began, changed, ended, cancelled, failed };

// Any number outside 0...5 is a programming error.
AnimGestureState animGestureState(int raw);

// A location in view points (origin top-left, y down) as a world point.
Geometry::Point worldPoint(const AnimWorld& world, Geometry::Point viewPoint);

// Turns pinch, pan and tap gestures into zooming and panning the world, dragging Draggable
// shapes and tapping Tappable ones. The view's recogniser callbacks call it on the main thread.
class AnimGestureHandler {
public:
    AnimGestureHandler(const std::shared_ptr<AnimWorld>& world, AnimGestureProps props)
        : world_(world), props_(props) {}

    const AnimGestureProps& props() const { return props_; }
    double previousScale() const { return previousScale_; }
    Geometry::Vec previousTranslation() const { return previousTranslation_; }
    const std::shared_ptr<Draggable>& dragging() const { return dragging_; }

    // location in view points; scale as the recogniser reports it (1 at the start).
    void handlePinch(AnimGestureState state, Geometry::Point location, double scale);
    // translation since the gesture began and location, both in view points.
    void handlePan(AnimGestureState state, Geometry::Vec translation, Geometry::Point location);
    void handleTap(AnimGestureState state, Geometry::Point location);

private:
    void endDragging();

    std::weak_ptr<AnimWorld> world_;
    AnimGestureProps props_;
    double previousScale_ = 1;
    Geometry::Vec previousTranslation_;
    std::shared_ptr<Draggable> dragging_;
};

} // namespace Anim

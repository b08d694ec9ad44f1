/*
 * Turns mouse presses, moves and releases, wheel steps and touch points into pan, tap and pinch
 * steps for the world's gesture handler, and wakes the world on each step so its view draws. One
 * pointer goes through pointerDown, pointerMove and pointerUp: pressedAt_ marks a press in
 * progress, and panning_ is set once the press has moved panThreshold. Two touch points switch to
 * a pinch, tracked by pinching_ and pinchStartDistance_, which cancels any pan. cancel() ends
 * whatever step is under way; it runs on ungrab, on touch cancel and before the handler is rebuilt
 * from new props or a new world.
 */
#include "AnimGestureViewItem.h"

#include <QMouseEvent>
#include <QTouchEvent>
#include <QWheelEvent>

#include <cmath>

namespace AnimView {

using State = Anim::AnimGestureState;

namespace {

Geometry::Point point(QPointF p) {
    return {p.x(), p.y()};
}

} // namespace

AnimGestureViewItem::AnimGestureViewItem(QQuickItem* parent) : QQuickItem(parent) {
    // Only the left button starts a press; other buttons never reach mousePressEvent.
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
}

void AnimGestureViewItem::setWorld(std::shared_ptr<Anim::AnimWorld> world) {
    world_ = std::move(world);
    rebuildHandler();
}

void AnimGestureViewItem::setProps(Anim::AnimGestureProps props) {
    // Equal props keep the current handler, so a gesture under way is not cancelled and no signal
    // is sent.
    if (props == props_)
        return;
    props_ = props;
    rebuildHandler();
    emit propsChanged();
}

void AnimGestureViewItem::setZoomX(bool on) {
    // Each flag setter changes one field of a copy and goes through setProps, so it gets the same
    // equality check and rebuild.
    auto p = props_;
    p.zoomX = on;
    setProps(p);
}
void AnimGestureViewItem::setZoomY(bool on) {
    auto p = props_;
    p.zoomY = on;
    setProps(p);
}
void AnimGestureViewItem::setPanX(bool on) {
    auto p = props_;
    p.panX = on;
    setProps(p);
}
void AnimGestureViewItem::setPanY(bool on) {
    auto p = props_;
    p.panY = on;
    setProps(p);
}
void AnimGestureViewItem::setTap(bool on) {
    auto p = props_;
    p.tap = on;
    setProps(p);
}

void AnimGestureViewItem::rebuildHandler() {
    // The old handler is sent its cancel before it is replaced, so a pan or pinch it began is
    // closed.
    cancel();
    // Without a world there is no handler: presses are still tracked, but no step is handed on.
    handler_ = world_ ? std::make_unique<Anim::AnimGestureHandler>(world_, props_) : nullptr;
}

void AnimGestureViewItem::pointerDown(QPointF at) {
    pressedAt_ = at;
    panning_ = false;
    if (world_)
        world_->wake();
    // A manipulative's gesture stays its own inside a scrolling card: past the drag threshold
    // the card would otherwise take it and the dragged point would stop.
    if (handler_) {
        setKeepMouseGrab(true);
        setKeepTouchGrab(true);
    }
}

void AnimGestureViewItem::pointerMove(QPointF at) {
    // A move with no press in progress is ignored, as is a finger left over after a pinch, since
    // the pinch reset pressedAt_.
    if (!pressedAt_ || !handler_)
        return;
    // The handler moves shapes directly: the view must draw while the finger moves.
    if (world_)
        world_->wake();
    const QPointF translation = at - *pressedAt_;
    if (!panning_) {
        // The distance is measured from the press, not from the last move: with panThreshold 6, a
        // move of (4, 4) is 5.7 and still a tap, while (5, 4) is 6.4 and starts the pan.
        if (std::hypot(translation.x(), translation.y()) < panThreshold)
            return;
        // The pan begins where the finger went down, so a drag picks the shape it started on.
        panning_ = true;
        handler_->handlePan(State::began, {0, 0}, point(*pressedAt_));
    }
    // The translation is the whole offset since the press, not the step since the last move.
    handler_->handlePan(State::changed, {translation.x(), translation.y()}, point(at));
}

void AnimGestureViewItem::pointerUp(QPointF at) {
    // A release with no press in progress still clears pressedAt_ so the next press starts fresh.
    if (!pressedAt_ || !handler_) {
        pressedAt_.reset();
        return;
    }
    if (world_)
        world_->wake();
    const QPointF translation = at - *pressedAt_;
    // A press that never passed the threshold is a tap only when taps are on; otherwise its
    // release hands nothing on.
    if (panning_)
        handler_->handlePan(State::ended, {translation.x(), translation.y()}, point(at));
    else if (props_.tap)
        handler_->handleTap(State::ended, point(at));
    pressedAt_.reset();
    panning_ = false;
    setKeepMouseGrab(false);
    setKeepTouchGrab(false);
}

void AnimGestureViewItem::cancel() {
    if (handler_ && panning_)
        handler_->handlePan(State::cancelled, {0, 0}, point(pressedAt_.value_or(QPointF())));
    if (handler_ && pinching_)
        handler_->handlePinch(State::cancelled, {0, 0}, 1);
    pressedAt_.reset();
    panning_ = false;
    pinching_ = false;
    setKeepMouseGrab(false);
    setKeepTouchGrab(false);
}

void AnimGestureViewItem::pinch(State state, QPointF at, double scale) {
    if (world_)
        world_->wake();
    if (handler_)
        handler_->handlePinch(state, point(at), scale);
}

void AnimGestureViewItem::mousePressEvent(QMouseEvent* event) {
    pointerDown(event->position());
    event->accept();
}

void AnimGestureViewItem::mouseMoveEvent(QMouseEvent* event) {
    pointerMove(event->position());
    event->accept();
}

void AnimGestureViewItem::mouseReleaseEvent(QMouseEvent* event) {
    pointerUp(event->position());
    event->accept();
}

void AnimGestureViewItem::mouseUngrabEvent() {
    cancel();
}

void AnimGestureViewItem::wheelEvent(QWheelEvent* event) {
    // Ignored when no zoom axis is on, so the wheel event can go to another item, such as a
    // scrolling parent.
    if (!(props_.zoomX || props_.zoomY)) {
        event->ignore();
        return;
    }
    // One wheel step is a whole pinch: up zooms in.
    const double degrees = event->angleDelta().y() / 8.0;
    // angleDelta is in eighths of a degree: one 15-degree notch (120) gives 2^(15/120), about
    // 1.09. The test's 960 is 120 degrees, which gives a scale of 2, and a downward step gives a
    // scale below 1.
    const double scale = std::exp2(degrees / wheelDegreesPerDoubling);
    pinch(State::began, event->position(), 1);
    pinch(State::changed, event->position(), scale);
    pinch(State::ended, event->position(), scale);
    event->accept();
}

void AnimGestureViewItem::touchEvent(QTouchEvent* event) {
    const auto& points = event->points();
    if (event->type() == QEvent::TouchCancel) {
        cancel();
        event->accept();
        return;
    }
    // Only the first two points are used; a third finger changes nothing.
    if (points.size() >= 2) {
        const QPointF a = points[0].position();
        const QPointF b = points[1].position();
        const QPointF centre = (a + b) / 2;
        const double distance = std::hypot(a.x() - b.x(), a.y() - b.y());
        const bool ending = event->type() == QEvent::TouchEnd ||
                            points[0].state() == QEventPoint::Released ||
                            points[1].state() == QEventPoint::Released;
        if (!pinching_) {
            if (panning_ && handler_)
                handler_->handlePan(State::cancelled, {0, 0}, point(centre));
            // The press is dropped so that the finger left after the pinch does not resume a pan.
            pressedAt_.reset();
            panning_ = false;
            pinching_ = true;
            pinchStartDistance_ = distance;
            pinch(State::began, centre, 1);
        } else {
            // The scale is relative to the spread at the start of the pinch: fingers 100 apart
            // that move to 150 give 1.5. A start spread of zero gives a scale of 0.
            const double scale = pinchStartDistance_ > 0 ? distance / pinchStartDistance_ : 0;
            pinch(ending ? State::ended : State::changed, centre, scale);
            if (ending)
                pinching_ = false;
        }
        event->accept();
        return;
    }
    // While a pinch is under way, a single remaining point is ignored until TouchEnd clears
    // pinching_.
    if (points.size() == 1 && !pinching_) {
        const QEventPoint& p = points[0];
        switch (p.state()) {
        case QEventPoint::Pressed:
            pointerDown(p.position());
            break;
        case QEventPoint::Updated:
            pointerMove(p.position());
            break;
        case QEventPoint::Released:
            pointerUp(p.position());
            break;
        default:
            break;
        }
    } else if (event->type() == QEvent::TouchEnd) {
        pinching_ = false;
    }
    event->accept();
}

void AnimGestureViewItem::touchUngrabEvent() {
    cancel();
}

} // namespace AnimView

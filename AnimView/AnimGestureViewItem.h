#pragma once

#include "Anim/AnimGestureHandler.h"
#include "Anim/AnimWorld.h"

#include <QPointF>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class QTouchEvent;

namespace AnimView {

// A transparent item over an AnimView that recognises pan, pinch and tap from the mouse, the
// wheel (pinch) and touch, and hands each step to the world's gesture handler with the
// recogniser's state: a press that moves more than a few points is a pan, one that does not is
// a tap (only when taps are on); two fingers, or the wheel, pinch.
class AnimGestureViewItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(AnimGestureView)
    Q_PROPERTY(bool zoomX READ zoomX WRITE setZoomX NOTIFY propsChanged)
    Q_PROPERTY(bool zoomY READ zoomY WRITE setZoomY NOTIFY propsChanged)
    Q_PROPERTY(bool panX READ panX WRITE setPanX NOTIFY propsChanged)
    Q_PROPERTY(bool panY READ panY WRITE setPanY NOTIFY propsChanged)
    Q_PROPERTY(bool tap READ tap WRITE setTap NOTIFY propsChanged)

public:
    // How far a press moves (view points) before it is a pan rather than a tap.
    static constexpr double panThreshold = 6;
    // Wheel degrees per doubling of the pinch scale.
    static constexpr double wheelDegreesPerDoubling = 120;

    explicit AnimGestureViewItem(QQuickItem* parent = nullptr);

    const std::shared_ptr<Anim::AnimWorld>& world() const { return world_; }
    void setWorld(std::shared_ptr<Anim::AnimWorld> world);
    Anim::AnimGestureProps props() const { return props_; }
    void setProps(Anim::AnimGestureProps props);

    bool zoomX() const { return props_.zoomX; }
    bool zoomY() const { return props_.zoomY; }
    bool panX() const { return props_.panX; }
    bool panY() const { return props_.panY; }
    bool tap() const { return props_.tap; }
    void setZoomX(bool on);
    void setZoomY(bool on);
    void setPanX(bool on);
    void setPanY(bool on);
    void setTap(bool on);

    const Anim::AnimGestureHandler* handler() const { return handler_.get(); }

signals:
    void propsChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;

private:
    void rebuildHandler();
    // One pointer: press, move, release, cancel.
    void pointerDown(QPointF at);
    void pointerMove(QPointF at);
    void pointerUp(QPointF at);
    void cancel();
    void pinch(Anim::AnimGestureState state, QPointF at, double scale);

    std::shared_ptr<Anim::AnimWorld> world_;
    Anim::AnimGestureProps props_;
    std::unique_ptr<Anim::AnimGestureHandler> handler_;
    std::optional<QPointF> pressedAt_;
    bool panning_ = false;
    bool pinching_ = false;
    double pinchStartDistance_ = 0;
};

} // namespace AnimView

#pragma once

#include "Anim/AnimWorld.h"
#include "Anim/Render.h"
#include "FrameClock.h"

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QPainter;

namespace AnimView {

// Shows a world. Every frame (1/30 s) it sets the world's size from its own, draws the scene
// through the QPainter graphics context, then queues the world's tick with the frame's time on
// the event loop: the scene is drawn before it is advanced for the same time. The clock runs
// only while the item is visible in a window, and only while the world moves: a few frames
// after the world stands still (no animation, no updater, no gesture) the item rests, costing
// nothing, until the world wakes it.
class AnimViewItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(AnimView)
    // The dark appearance of the app's palette.
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)

public:
    explicit AnimViewItem(QQuickItem* parent = nullptr);
    ~AnimViewItem() override;

    const std::shared_ptr<Anim::AnimWorld>& world() const { return world_; }
    void setWorld(std::shared_ptr<Anim::AnimWorld> world);
    Anim::AnimRender& render() { return render_; }

    bool dark() const { return dark_; }
    void setDark(bool dark);
    bool isRunning() const { return clock_->isRunning(); }

    // Frames again, when shown and resting: the world changed from outside.
    void requestFrames();
    // Still frames drawn before the item rests, so the last change is on screen.
    static constexpr int stillFramesBeforeRest = 3;

    // Replaces the frame clock (the item takes it); tests pass a ManualFrameClock.
    void setFrameClock(FrameClock* clock);
    FrameClock* frameClock() const { return clock_; }

    // One frame's drawing: the world's size from the item's, the scene into the painter, then
    // the tick for the frame's time queued on the event loop.
    void paint(QPainter* painter) override;
    // The time of the frame being shown.
    double frameDate() const { return frameDate_; }

signals:
    void darkChanged();
    void runningChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void onFrame();
    void updateRunning(QQuickWindow* window);

    std::shared_ptr<Anim::AnimWorld> world_;
    Anim::AnimRender render_;
    FrameClock* clock_;
    double frameDate_ = 0;
    int stillFrames_ = 0;
    bool dark_ = false;
};

} // namespace AnimView

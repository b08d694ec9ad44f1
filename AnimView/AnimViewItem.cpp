#include "AnimViewItem.h"
#include "EngineBackends.h"

#include "ui-kit/PoolPaint.h"
#include "ui-kit/QPainterContext.h"

#include <QPainter>
#include <QPointer>

#include <exception>

namespace AnimView {

AnimViewItem::AnimViewItem(QQuickItem* parent)
    : QQuickPaintedItem(parent), clock_(new TimerFrameClock(this)) {
    setAntialiasing(true);
    connect(clock_, &FrameClock::frame, this, &AnimViewItem::onFrame);
}

AnimViewItem::~AnimViewItem() = default;

void AnimViewItem::setWorld(std::shared_ptr<Anim::AnimWorld> world) {
    if (world_)
        world_->setOnActivity({});
    world_ = std::move(world);
    if (world_) {
        QPointer<AnimViewItem> self(this);
        world_->setOnActivity([self] {
            if (self)
                self->requestFrames();
        });
    }
    // An item made with its parent in C++ has missed its own scene change.
    updateRunning(window());
    requestFrames();
    update();
}

void AnimViewItem::requestFrames() {
    stillFrames_ = 0;
    if (clock_->isRunning() || !isVisible() || !window())
        return;
    if (world_)
        world_->restartClock();
    frameDate_ = clock_->now();
    clock_->start();
    emit runningChanged();
    update();
}

void AnimViewItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        requestFrames();
}

void AnimViewItem::setDark(bool dark) {
    if (dark == dark_)
        return;
    dark_ = dark;
    emit darkChanged();
    update();
}

void AnimViewItem::setFrameClock(FrameClock* clock) {
    const bool running = clock_->isRunning();
    clock_->stop();
    clock_->deleteLater();
    clock_ = clock;
    clock_->setParent(this);
    connect(clock_, &FrameClock::frame, this, &AnimViewItem::onFrame);
    if (running)
        clock_->start();
    updateRunning(window());
}

void AnimViewItem::onFrame() {
    frameDate_ = clock_->now();
    update();
    // A still world is drawn a few times more, then the item rests until woken.
    if (world_ && !world_->still()) {
        stillFrames_ = 0;
        return;
    }
    if (++stillFrames_ < stillFramesBeforeRest)
        return;
    clock_->stop();
    emit runningChanged();
}

void AnimViewItem::paint(QPainter* painter) {
    if (!world_)
        return;
    world_->setSize({width(), height()});
    // The scene is read on a pool thread while this thread waits for it: nothing else touches
    // the world meanwhile. A scene that cannot be drawn leaves the frame empty and the app
    // running.
    try {
        UiKit::paintInPool([&] {
            UiKit::QPainterContext context(
                *painter, dark_ ? Geometry::Appearance::dark : Geometry::Appearance::light,
                sceneImage);
            render_.render(*world_, context);
        });
    } catch (const std::exception& error) {
        qWarning("AnimView: a frame could not be drawn: %s", error.what());
    }
    // Advance after drawing, on the event loop, for this frame's time.
    const double date = frameDate_;
    const std::weak_ptr<Anim::AnimWorld> weak = world_;
    QMetaObject::invokeMethod(
        this,
        [weak, date] {
            if (auto world = weak.lock())
                world->tick(date);
        },
        Qt::QueuedConnection);
}

void AnimViewItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemSceneChange)
        updateRunning(value.window);
    else if (change == ItemVisibleHasChanged)
        updateRunning(window());
}

void AnimViewItem::updateRunning(QQuickWindow* window) {
    const bool shown = isVisible() && window != nullptr;
    if (shown == clock_->isRunning()) {
        return;
    }
    if (shown) {
        frameDate_ = clock_->now();
        stillFrames_ = 0;
        clock_->start();
    } else {
        clock_->stop();
    }
    emit runningChanged();
}

} // namespace AnimView

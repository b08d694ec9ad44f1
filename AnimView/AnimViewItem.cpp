#include "AnimViewItem.h"
#include "EngineBackends.h"

#include "ui-kit/PoolPaint.h"
#include "ui-kit/QPainterContext.h"

#include <QPainter>

namespace AnimView {

AnimViewItem::AnimViewItem(QQuickItem* parent)
    : QQuickPaintedItem(parent), clock_(new TimerFrameClock(this)) {
    setAntialiasing(true);
    connect(clock_, &FrameClock::frame, this, &AnimViewItem::onFrame);
}

AnimViewItem::~AnimViewItem() = default;

void AnimViewItem::setWorld(std::shared_ptr<Anim::AnimWorld> world) {
    world_ = std::move(world);
    // An item made with its parent in C++ has missed its own scene change.
    updateRunning(window());
    update();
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
}

void AnimViewItem::paint(QPainter* painter) {
    if (!world_)
        return;
    world_->setSize({width(), height()});
    UiKit::paintInPool([&] {
        UiKit::QPainterContext context(
            *painter, dark_ ? Geometry::Appearance::dark : Geometry::Appearance::light,
            sceneImage);
        render_.render(*world_, context);
    });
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
        clock_->start();
    } else {
        clock_->stop();
    }
    emit runningChanged();
}

} // namespace AnimView

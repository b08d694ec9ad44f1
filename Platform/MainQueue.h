#pragma once

#include "common/MainQueue.h"

#include <QObject>
#include <QPointer>

namespace Platform {

// The Qt event loop of the main thread: tasks posted from any thread run there, in order.
// Tasks posted after `context` is gone are dropped.
class EventLoopMainQueue final : public Common::MainQueue {
public:
    explicit EventLoopMainQueue(QObject* context) : context_(context) {}
    void post(std::function<void()> task) override {
        if (context_)
            QMetaObject::invokeMethod(context_, std::move(task), Qt::QueuedConnection);
    }

private:
    QPointer<QObject> context_;
};

} // namespace Platform

#pragma once

#include "ProblemView/rules/Scheduler.h"

#include <QObject>
#include <QPointer>

namespace ProblemView {

// The practice run's one-shot timers on the Qt event loop. Timers are parented to `context`:
// when it goes, its pending timers go with it, so nothing fires into a closed screen.
class QtScheduler final : public Scheduler {
public:
    explicit QtScheduler(QObject* context);
    void schedule(Milliseconds delay, Action action) override;

private:
    QPointer<QObject> context_;
};

} // namespace ProblemView

/*
 * Schedules one-shot actions on the Qt event loop through QTimer.
 */
#include "ProblemView/QtScheduler.h"

#include <QTimer>

namespace ProblemView {

QtScheduler::QtScheduler(QObject* context) : context_(context) {}

void QtScheduler::schedule(Milliseconds delay, Action action) {
    // A destroyed context leaves the QPointer null, and the action is dropped.
    if (!context_)
        return;
    QTimer::singleShot(static_cast<int>(delay.count()), context_.data(),
                       [action = std::move(action)] { action(); });
}

} // namespace ProblemView

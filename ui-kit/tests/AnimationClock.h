#pragma once

// A virtual clock for Qt Quick animations in tests: advancing it runs every animation as if that
// much time had passed, so no test waits on the real clock.

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QVariantAnimation>

#include <algorithm>

namespace TestClock {

// Drives every Qt Quick animation from a clock the test advances, so no test waits.
class VirtualAnimationClock : public QAnimationDriver {
public:
    VirtualAnimationClock() {
        install();
        // Qt's animation timer restarts its time base whenever the driver stops and starts
        // again; an endless animation keeps the driver running so virtual time stays one line.
        keepAlive.setStartValue(0.0);
        keepAlive.setEndValue(1.0);
        keepAlive.setDuration(1000);
        keepAlive.setLoopCount(-1);
        keepAlive.start();
    }
    ~VirtualAnimationClock() override { uninstall(); }

    void advanceBy(qint64 milliseconds) {
        // Small steps, as frames would come; animations start from queued calls, so events
        // are handled before each step.
        for (qint64 step = 0; step < milliseconds; step += 10) {
            QCoreApplication::processEvents();
            elapsed_ += std::min<qint64>(10, milliseconds - step);
            advance();
        }
        QCoreApplication::processEvents();
    }

    qint64 elapsed() const override { return elapsed_; }

private:
    qint64 elapsed_ = 0;
    QVariantAnimation keepAlive;
};

} // namespace TestClock
